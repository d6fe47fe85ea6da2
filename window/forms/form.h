#pragma once

#include "window/forms/twips.h"

#include <QWidget>

#include <span>
#include <utility>
#include <vector>

class QPushButton;
class QEvent;
class QShowEvent;
class QString;

namespace vorlind::forms {

class FormLabel;
class FormLine;

// A window laid out in twips: fixed single border (it cannot be resized or
// maximised), a client area of a set height, and an outer width that the
// program can change. Controls are added in twips and stacked explicitly.
//
// Outer width: the window's width including the frame. On X11 the frame
// belongs to the window manager, so the frame is only known once the window
// is shown: setting the outer width then takes the frame off to find the
// client width; before that (and with no window manager at all) the outer
// width is the client width. Showing the window applies the outer width
// again, so a frame known by then is taken off too. The value set reads back
// exactly.
//
// Twips become pixels at the scale of the screen and the interface font (see
// twips.h); when either changes, every control is placed again from its twips.
class Form : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] float outerWidthTwips() const noexcept { return outerWidth_; }
    void setOuterWidthTwips(float width);

protected:
    Form(float clientWidth, float clientHeight, QWidget* parent = nullptr);

    // Each control is named (its object name) and placed in twips. Buttons
    // never act as default buttons.
    FormLabel* addLabel(const QString& name, const QString& caption, const TwipsRect& place);
    QPushButton* addButton(const QString& name, const QString& caption, const TwipsRect& place);
    // Any other widget: named, parented to the form and placed in twips.
    void addControl(QWidget* control, const QString& name, const TwipsRect& place);
    FormLine* addLine(const QString& name, float x1, float y1, float x2, float y2);

    // Restacks the given controls, the first in front of all the others.
    static void stackFrontToBack(std::span<QWidget* const> controls);

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Places the form and every control again from their twips: the screen
    // or the interface font has changed.
    virtual void placeControls();

private:
    void applySize();

    float outerWidth_;
    float clientHeight_;
    // Controls other than labels and lines, which keep their own twips.
    std::vector<std::pair<QWidget*, TwipsRect>> placed_;
};

} // namespace vorlind::forms
