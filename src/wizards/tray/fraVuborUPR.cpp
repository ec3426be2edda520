/*
 * Looks up a product's picture path in Картинки and its description in Описание, and reads the
 * note file. The results are shown in the tray window's information frame. The picture goes
 * through Step1's image helpers into Image1, centred in Picture1, and the texts go into txt1488.
 */
#include "wizards/tray/fraVuborUPR.h"

#include "db/Db.h"
#include "platform/Paths.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/frmProjectTrassa.h"

namespace fraVuborUPR
{

QString productPicture(const QString &name)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Адрес FROM Картинки WHERE Наименование = ? ORDER BY rowid"), {name});
    rs.moveFirst();
    // The first row by rowid is used. With no row, or an empty path, the default picture is
    // returned.
    if (rs.eof() || rs.text(0).isEmpty())
        return kDefaultPicture;
    return rs.text(0);
}

std::optional<QString> productDescription(const QString &name)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Описание FROM Описание WHERE Наименование = ? ORDER BY rowid"), {name});
    rs.moveFirst();
    // Only a missing row or a null value counts as no description. An empty text is returned as it
    // is.
    if (rs.eof() || rs.field(0).isNull())
        return std::nullopt;
    return rs.text(0);
}

QString noteText()
{
    QString text;
    for (const QString &line : platform::readTextLines(kNoteFile))
        text += QStringLiteral("\r\n") + line;
    return text;
}

void ShowProductPicture(const QString &name)
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    // A path whose file is missing shows the default picture as well.
    Step1::LoadImage(w->Image1, productPicture(name));
    Step1::CenterImageInPicture(w->Image1, w->Picture1);
}

void ShowProductDescription(const QString &name)
{
    wizards::tray::trassa()->txt1488->setText(productDescription(name).value_or(kNoDescription));
}

void LoadNoteText()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    w->txt1488->setText(QString());
    w->txt1488->setText(noteText());
}

void CenterInfoImage()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    Step1::CenterImageInPicture(w->Image1, w->Picture1);
}

void ClearInfoPanel()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    w->lvwInf->list()->clearHeaders();
    w->Picture1->clear();
}

} // namespace fraVuborUPR
