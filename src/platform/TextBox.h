#pragma once
// A read-only multi-line text box for a description or note the program shows.
#include <QPlainTextEdit>

namespace platform
{

// Keeps its text as written (line breaks CR LF included) and shows each CR LF as one line break.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
  public:
    explicit TextBox(QWidget *parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString &text);

  private:
    QString text_;
};

} // namespace platform
