#pragma once
// Docking a control over a status-bar panel, 15 twips inside it on every side.
class QWidget;
class QComboBox;
class QStatusBar;

namespace forStatusBar
{
void DockProgressBarInStatusPanel(QWidget *control, QStatusBar *bar, int partIndex);
void DockComboInStatusPanel(QComboBox *combo, QStatusBar *bar, int partIndex);
} // namespace forStatusBar
