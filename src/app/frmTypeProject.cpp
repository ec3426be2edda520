/*
 * Lets the user pick one of four route types and opens the project wizard for it. The constructor
 * lays out the option buttons, the OK button and a boxed preview area, and checks the conduit
 * option. formLoad, and each option's click, load the preview picture for that type into imgType.
 * resizeEvent centres that picture in the box. cmdOk_Click first refuses when any of the four
 * wizards is already loaded, then brings the chosen wizard to the front and unloads the chooser.
 */
#include "app/frmTypeProject.h"

#include "app/MDIForm1.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "sections/frmContainer.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/frmProjectTrassa.h"

namespace app
{

using platform::TwipRect;

namespace
{
const QString kPreviewLotok = QStringLiteral("\\Pictures\\КК\\Лоток.jpg");
const QString kPreviewKK = QStringLiteral("\\Pictures\\КК\\КК.jpg");
const QString kPreviewTrub = QStringLiteral("\\Pictures\\КК\\Труба.jpg");
const QString kPreviewRukav = QStringLiteral("\\Pictures\\Rukav\\Rukav.jpg");

// Bold Tahoma at a fractional point size: 9.75 for the heading, 8.25 for the options and the
// button.
QFont tahoma(double pt)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(pt);
    f.setBold(true);
    return f;
}
} // namespace

frmTypeProject::frmTypeProject() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Выбор проекта"));
    setFixedSize(TwipRect{0, 0, 8940, 5205}.toPx().size());

    lblTypeProject = new QLabel(QStringLiteral("Выберите тип трассы:"), this);
    lblTypeProject->setObjectName(QStringLiteral("lblTypeProject"));
    lblTypeProject->setGeometry(TwipRect{240, 840, 2415, 375}.toPx());
    lblTypeProject->setFont(tahoma(9.75));

    // Every option shares the left edge 480 and the size 2415 × 375 twips; only the top differs,
    // with steps of 720 twips (1680, 2400, 3120, 3840).
    auto option = [this](const char *name, const QString &text, double top) {
        auto *o = new platform::OptionButton(text, this);
        o->setObjectName(QString::fromLatin1(name));
        o->setGeometry(TwipRect{480, top, 2415, 375}.toPx());
        o->setFont(tahoma(8.25));
        return o;
    };
    optTypeKK = option("optTypeKK", QStringLiteral("Кабель-каналы"), 1680);
    optTypeLotok = option("optTypeLotok", QStringLiteral("Лоток"), 2400);
    optTypeTrub = option("optTypeTrub", QStringLiteral("Пластиковые трубы"), 3120);
    optTypeRukav = option("optTypeRukav", QStringLiteral("Металлорукав"), 3840);
    // Checked before the form loads, so formLoad shows the conduit preview unless another option
    // has been checked since.
    optTypeRukav->setChecked(true);
    optTypeLotok->onClick = [this] { optTypeLotok_Click(); };
    optTypeKK->onClick = [this] { optTypeKK_Click(); };
    optTypeTrub->onClick = [this] { optTypeTrub_Click(); };
    optTypeRukav->onClick = [this] { optTypeRukav_Click(); };

    cmdOk = new platform::Button(QStringLiteral("Выбрать"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(TwipRect{480, 4440, 1815, 495}.toPx());
    cmdOk->setFont(tahoma(8.25));
    cmdOk->onClick = [this] { cmdOk_Click(); };

    pctType = new QFrame(this);
    pctType->setObjectName(QStringLiteral("pctType"));
    pctType->setFrameShape(QFrame::Box);
    pctType->setGeometry(TwipRect{2880, 360, 5775, 4575}.toPx());
    imgType = new QLabel(pctType);
    imgType->setObjectName(QStringLiteral("imgType"));
}

bool frmTypeProject::FormLoadByName(const QString &name)
{
    return platform::forms::isLoaded(name);
}

void frmTypeProject::unl(platform::Form *form)
{
    form->unload();
}

void frmTypeProject::showPreview(const QString &path)
{
    // A missing preview shows nothing.
    const QPixmap p = platform::loadPicture(path);
    imgType->setPixmap(p);
    // A null pixmap gives the label a size of 0 × 0, so resizeEvent still places it, as a point at
    // the centre of the box.
    imgType->resize(p.isNull() ? QSize(0, 0) : p.size());
}

void frmTypeProject::formLoad()
{
    useFixedFrame();
    // The first checked option in this order decides. With none checked, no preview is set.
    if (optTypeLotok->isChecked())
        showPreview(kPreviewLotok);
    else if (optTypeKK->isChecked())
        showPreview(kPreviewKK);
    else if (optTypeTrub->isChecked())
        showPreview(kPreviewTrub);
    else if (optTypeRukav->isChecked())
        showPreview(kPreviewRukav);
}

void frmTypeProject::resizeEvent(QResizeEvent *event)
{
    platform::Form::resizeEvent(event);
    // Centred in the picture box; halves dropped as whole twips.
    const QRect inner = pctType->contentsRect();
    const double dx = platform::pxToTwips(inner.width() - imgType->width());
    const double dy = platform::pxToTwips(inner.height() - imgType->height());
    // The gap is rounded to whole twips and then halved, with the half dropped. For example, a gap
    // of 1215 twips gives 607.5, which becomes 607.
    const double left = platform::pxToTwips(inner.left()) + std::trunc(std::nearbyint(dx) / 2);
    const double top = platform::pxToTwips(inner.top()) + std::trunc(std::nearbyint(dy) / 2);
    imgType->move(platform::twipsToPx(left), platform::twipsToPx(top));
}

void frmTypeProject::optTypeLotok_Click()
{
    showPreview(kPreviewLotok);
}
void frmTypeProject::optTypeKK_Click()
{
    showPreview(kPreviewKK);
}
void frmTypeProject::optTypeTrub_Click()
{
    showPreview(kPreviewTrub);
}
void frmTypeProject::optTypeRukav_Click()
{
    showPreview(kPreviewRukav);
}

void frmTypeProject::cmdOk_Click()
{
    // Any open project wizard, of whatever type, blocks a new one. The chooser then closes itself
    // without opening anything.
    if (FormLoadByName(QStringLiteral("frmProjectTrassa")) || FormLoadByName(QStringLiteral("frmProjectKK")) ||
        FormLoadByName(QStringLiteral("frmProjectTrube")) || FormLoadByName(QStringLiteral("frmProjectRukav"))) {
        platform::msgBox(QStringLiteral("Вначале необходимо закрыть текущий проект!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, QStringLiteral("Предупреждение..."));
        unl(this);
        return;
    }
    platform::Form *wizard = nullptr;
    QString word;
    if (optTypeLotok->isChecked()) {
        wizard = platform::forms::get<wizards::tray::frmProjectTrassa>();
        word = QStringLiteral("Лоток");
    } else if (optTypeKK->isChecked()) {
        wizard = platform::forms::get<wizards::channel::frmProjectKK>();
        word = QStringLiteral("Кабель-канал");
    } else if (optTypeTrub->isChecked()) {
        wizard = platform::forms::get<wizards::pipe::frmProjectTrube>();
        word = QStringLiteral("Труба");
    } else {
        wizard = platform::forms::get<wizards::conduit::frmProjectRukav>();
        word = QStringLiteral("Рукав");
    }
    wizard->bringToFront();
    // The container's label shows the chosen route type, in the word set above.
    sections::container()->lblTproject->setText(word);
    // The first section's caption, whatever the panel held before.
    setPanelText(5, QStringLiteral("Участок №1"));
    unl(this);
}

} // namespace app
