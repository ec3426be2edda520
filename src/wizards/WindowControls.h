#pragma once
// How the wizard windows make their controls: the system name as objectName, the window's
// font, the design place when the design table has one, and the control in the window's scaling.
#include "platform/RESIZE.h"
#include "wizards/DesignTable.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <utility>

namespace wizards::controls
{

// Tahoma 8.25, set rather than inherited: the frames' captions are bold, their contents are not.
QFont windowFont();

void place(QWidget *c, const QString &name, const DesignTable &design, RESIZE::ScaleSet &scale);

template <class T, class... Args>
T *make(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name, Args &&...args)
{
    T *c = new T(std::forward<Args>(args)..., parent);
    place(c, name, design, scale);
    return c;
}

// A caption, left-aligned and vertically centred.
QLabel *label(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name,
              const QString &caption);
// A sunken separator line.
QFrame *line(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name, bool vertical);
// A step frame: its caption bold.
QGroupBox *frame(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name,
                 const QString &caption);

} // namespace wizards::controls
