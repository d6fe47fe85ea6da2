#pragma once

#include "window/forms/twips.h"

#include <QWidget>

class QPaintEvent;
class QRect;

namespace vorlind::forms {

// A straight line between two points given in twips, 3 pixels wide, in the
// palette's window-text colour (a line's default colour on a form).
// It is a control like any other: it stacks in front of or behind its
// siblings and lets the mouse through to what lies under it.
//
// A level or upright line is a band snapped to device pixels, its thickness
// the 3 pixels at the screen's scale: 3 device pixels at 1, 6 at 2. A
// slanting one is drawn with a pen.
class FormLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int WidthInPixels = 3;

    explicit FormLine(QWidget* parent);

    [[nodiscard]] float x1() const noexcept { return x1_; }
    [[nodiscard]] float y1() const noexcept { return y1_; }
    [[nodiscard]] float x2() const noexcept { return x2_; }
    [[nodiscard]] float y2() const noexcept { return y2_; }

    void setEnds(float x1, float y1, float x2, float y2);
    void setY1(float y1);
    void setY2(float y2);

    // Takes its place in pixels from its twips again, the form's scale having
    // changed.
    void rescale() { placeOnForm(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The widget covers the line's bounding box and the pen around it.
    void placeOnForm();
    [[nodiscard]] bool isLevelOrUpright() const noexcept { return x1_ == x2_ || y1_ == y2_; }
    // The band a level or upright line covers, in the form's device pixels.
    [[nodiscard]] QRect band(const TwipsScale& scale) const noexcept;

    float x1_ = 0;
    float y1_ = 0;
    float x2_ = 0;
    float y2_ = 0;
};

} // namespace vorlind::forms
