/*
 * Read-only plain-text box that keeps its text as given and shows each CR LF as one line break.
 */
#include "platform/TextBox.h"

namespace platform
{

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void TextBox::setText(const QString &text)
{
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
}

} // namespace platform
