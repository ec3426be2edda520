#include "sections/frmContainer.h"

namespace sections
{

frmContainer::frmContainer() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Form1"));
    cboPart = new platform::ComboBox(this);
    cboPart->setObjectName(QStringLiteral("cboPart"));
    cboPart->onClick = [this] { cboPart_Click(); };
    ProgressBar1 = new platform::ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0.0001, 100);
    ProgressBar1->setValueD(0.0001);
    lblTproject = new QLabel(QStringLiteral("Label1"), this);
    lblTproject->setObjectName(QStringLiteral("lblTproject"));
}

void frmContainer::cboPart_Click()
{
    if (sectionSwitch)
        sectionSwitch();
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
