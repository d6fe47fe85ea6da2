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
// Twips become pixels at the scale of the screen and the form's scale (see
// twips.h): the interface font's size against the design font, times the room
// the longest caption needs (a translated caption may be longer than the
// design's, and the form grows for it as for a larger font), times the zoom.
// When any of them changes, every control is placed again from its twips.
//
// Zoom: 50 % to 300 % in the steps a browser takes; the form's font scales
// with it, so captions keep their proportion to the controls. 100 % is the
// size the desktop gives.
class Form : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] float outerWidthTwips() const noexcept { return outerWidth_; }
    void setOuterWidthTwips(float width);

    // Logical pixels per design pixel, before the screen's dpi.
    [[nodiscard]] double formScale() const noexcept { return scale_; }

    [[nodiscard]] int zoomPercent() const noexcept { return zoomPercent_; }
    // Taken to the nearest step.
    void setZoomPercent(int percent);
    void zoomIn();
    void zoomOut();
    void resetZoom() { setZoomPercent(100); }
    static constexpr int SmallestZoom = 50;
    static constexpr int LargestZoom = 300;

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

    // Places the form and every control again from their twips: the screen,
    // the interface font, a caption or the zoom has changed.
    virtual void placeControls();

private:
    void applySize();
    void keepOnScreen();
    void applyZoomToFont();
    // How much wider than at design the widest caption needs its control, at
    // the interface font's scale: 1 when every caption fits.
    [[nodiscard]] double captionRoom(double fontScale) const;

    float outerWidth_;
    float clientHeight_;
    double scale_ = 1;
    int zoomPercent_ = 100;
    bool watchesMaximising_ = false;
    bool freedForMaximising_ = false;
    bool askingForNormal_ = false;
    // Controls other than labels and lines, which keep their own twips.
    std::vector<std::pair<QWidget*, TwipsRect>> placed_;
};

} // namespace vorlind::forms
