#include "sections/frmContainer.h"

#include "sections/NewPart_Step5.h"
#include "sections/NewPart_Step5_KK.h"
#include "sections/NewPart_Step5_Rukav.h"
#include "sections/NewPart_Step5_Trube.h"

namespace sections
{

frmContainer::frmContainer() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Form1"));
    cboPart = new platform::ComboBox(this);
    cboPart->setObjectName(QStringLiteral("cboPart"));
    cboPart->onClick = [this] { cboPart_Click(); };
    // The active section the chooser names without an entry for it is shown as a chosen entry is,
    // and only until the entries change.
    QPalette palette = cboPart->palette();
    palette.setBrush(QPalette::PlaceholderText, palette.buttonText());
    cboPart->setPalette(palette);
    const auto forget = [chooser = cboPart] { chooser->setPlaceholderText(QString()); };
    connect(cboPart->model(), &QAbstractItemModel::modelReset, cboPart, forget);
    connect(cboPart->model(), &QAbstractItemModel::rowsRemoved, cboPart, forget);
    connect(cboPart->model(), &QAbstractItemModel::rowsInserted, cboPart, forget);
    ProgressBar1 = new platform::ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValueD(0.0001);
    lblTproject = new QLabel(QStringLiteral("Label1"), this);
    lblTproject->setObjectName(QStringLiteral("lblTproject"));
}

frmContainer::~frmContainer()
{
    // Shown elsewhere, they are no children of this window, yet they call into it.
    delete cboPart.data();
    delete ProgressBar1.data();
}

void frmContainer::takeBackControls()
{
    if (cboPart)
        cboPart->setParent(this);
    if (ProgressBar1)
        ProgressBar1->setParent(this);
}

void frmContainer::cboPart_Click()
{
    const QString kind = lblTproject->text();
    if (kind == QStringLiteral("Кабель-канал"))
        GoToSectionKK();
    else if (kind == QStringLiteral("Лоток"))
        GoToSection();
    else if (kind == QStringLiteral("Труба"))
        GoToSectionTrube();
    else if (kind == QStringLiteral("Рукав"))
        GoToSectionRukav();
}

void frmContainer::GoToSection()
{
    NewPart_Step5::GoToSection();
}

void frmContainer::GoToSectionKK()
{
    NewPart_Step5_KK::GoToSectionKK();
}

void frmContainer::GoToSectionTrube()
{
    NewPart_Step5_Trube::GoToSectionTrube();
}

void frmContainer::GoToSectionRukav()
{
    NewPart_Step5_Rukav::GoToSectionRukav();
}

// Lives until the program ends; only the program's own unload may close it.
bool frmContainer::queryUnload(platform::CloseReason reason)
{
    return reason == platform::CloseReason::Program;
}

frmContainer *container()
{
    return platform::forms::get<frmContainer>();
}

} // namespace sections
