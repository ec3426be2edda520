/*
 * Makes the wizard windows' controls: each gets its system name, the window's font and, when the
 * design table lists it, its design place, then joins the window's scaling at that geometry.
 * label, line and frame each build through make and then set alignment, line shape or a bold font.
 */
#include "wizards/WindowControls.h"

#include "platform/Controls.h"

namespace wizards::controls
{

QFont windowFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(8.25);
    f.setWeight(QFont::Normal);
    return f;
}

void place(QWidget *c, const QString &name, const DesignTable &design, RESIZE::ScaleSet &scale)
{
    c->setObjectName(name);
    c->setFont(windowFont());
    // A name absent from the design table keeps the control's current geometry.
    if (design.has(name))
        platform::setGeometryTwips(c, design.rect(name));
    scale.add(c, platform::geometryTwips(c));
}

QLabel *label(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name,
              const QString &caption)
{
    QLabel *l = make<QLabel>(design, scale, parent, name, caption);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QFrame *line(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name, bool vertical)
{
    QFrame *l = make<QFrame>(design, scale, parent, name);
    l->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QGroupBox *frame(const DesignTable &design, RESIZE::ScaleSet &scale, QWidget *parent, const QString &name,
                 const QString &caption)
{
    QGroupBox *f = make<platform::Frame>(design, scale, parent, name, caption);
    QFont bold = windowFont();
    // The bold font must come after make: place sets the normal window font, which would replace
    // it.
    bold.setBold(true);
    f->setFont(bold);
    return f;
}

} // namespace wizards::controls
