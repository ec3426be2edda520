#pragma once
// Saving and loading as a user does it: the dialogs' boxes typed into, their buttons pressed.
#include "TestSupport.h"

#include "app/MDIForm1.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "platform/ReportList.h"
#include "sections/frmContainer.h"
#include "storage/frmLoad.h"
#include "storage/frmSave.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

namespace test
{

class FixedWallClock : public platform::WallClock
{
  public:
    QDateTime t{QDate(2026, 12, 10), QTime(9, 5, 7)};
    QDateTime now() override { return t; }
};

inline const QString kDefaultComment = QStringLiteral("10.12.2026\t9:05:07");

inline void useFixedWallClock()
{
    platform::services().wallClock = std::make_shared<FixedWallClock>();
}

inline storage::frmSave *saveDialog()
{
    return platform::forms::peek<storage::frmSave>();
}

inline storage::frmLoad *loadDialog()
{
    return platform::forms::peek<storage::frmLoad>();
}

// Name and comment typed into the open save dialog, then "OK".
inline void typeAndSave(const QString &name, const QString &comment = QString())
{
    storage::frmSave *s = saveDialog();
    ASSERT_NE(s, nullptr);
    s->txtProjName->setText(name);
    if (!comment.isNull())
        s->txtComment->setPlainText(comment);
    s->cmdOkSave->runClickHandler();
    QCoreApplication::processEvents();
}

// "Загрузить" of the menu, the kind and the name chosen, the dialog's "Загрузить".
inline void loadFromMenu(const QString &kind, const QString &name)
{
    app::MDIForm1::instance()->LoadProject_Click();
    storage::frmLoad *l = loadDialog();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->cboTypeProj->selectText(kind));
    ASSERT_TRUE(l->cboNameLoad->selectText(name));
    l->cmdLoad->runClickHandler();
    QCoreApplication::processEvents();
}

inline QStringList comboEntries(const platform::ComboBox *c)
{
    return c->entries();
}

// Rows of a statement, each as its values joined by "|".
inline QStringList queryRows(const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int i = 0; i < rs.fieldCount(); ++i)
            f << rs.text(i);
        out << f.join(QLatin1Char('|'));
    }
    return out;
}

// A list's rows without their keys (the keys of a reloaded list carry the section number).
inline QStringList rowTexts(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << (QStringList{r.text} + r.sub.mid(0, 3)).join(QLatin1Char('|'));
    return out;
}

} // namespace test
