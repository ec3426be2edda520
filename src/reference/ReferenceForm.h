#pragma once
// The reference windows fill the main window's client area each time they become the active
// child window, scale on small screens and are hidden, not closed, when the user closes them.
#include "platform/Forms.h"
#include "platform/RESIZE.h"

#include <algorithm>
#include <functional>

namespace reference
{

// The real path of a document named by its "\…" path under the program folder.
QString documentPath(const QString &relative);

class ReferenceForm : public platform::Form
{
    Q_OBJECT
  public:
    ReferenceForm(const QString &name, const QString &caption, RESIZE::RememberedSize &size);
    RESIZE::ScaleSet &scaleSet() { return scale_; }
    double pictureScale() const override { return std::min(scale_.fixedFactorX, scale_.fixedFactorY); }

    // The activation handler: the window fills the main window's client area.
    void Form_Activate();

    // Outer size of the window (its frame included) and its client width, in twips.
    double outerWidthTwips() const;
    double outerHeightTwips() const;
    double clientWidthTwips() const;
    double clientHeightTwips() const;
    // The outer size as the layouts read it: the window's frame, a fixed size too, counts at the
    // window's scale once the fixed sizes take it.
    double layoutWidthTwips() const;
    double layoutHeightTwips() const;

  protected:
    void formLoad() override;
    bool queryUnload(platform::CloseReason reason) override;
    void resizeEvent(QResizeEvent *event) override;
    // Each time it becomes the active child window it fills the client area (Form_Activate).
    void becameActive() override;
    // The window's own layout after a rescale; nothing by default.
    virtual void layoutControls() {}
    // Whether what the layout just placed has room: the parts it sizes from what the fixed sizes
    // leave keep their room (roomEnough), and nothing runs below the client area.
    virtual bool laidOutWithRoom() const { return true; }
    // Runs layout with the fixed sizes as designed and, when the window was scaled for a small
    // screen and they leave too little room, once more with them at the window's scale.
    void layOut(const std::function<void()> &layout);
    // The part as laid out keeps its room.
    bool roomEnough(const QWidget *part) const;
    // What the window does after filling the client area on activation; nothing by default.
    virtual void afterActivate() {}
    // Takes a control into the scaling at the given design rectangle from now on.
    void redesign(QWidget *w, const platform::TwipRect &design);
    platform::TwipRect designOf(const QWidget *w) const;

    RESIZE::ScaleSet scale_;
    RESIZE::RememberedSize &size_;
};

} // namespace reference
