#pragma once

#include "window/forms/twips.h"

#include <QColor>
#include <QLabel>

#include <optional>

class QEvent;
class QPaintEvent;
class QPainter;
class QRect;
class QString;

namespace vorlind::forms {

// A label placed in twips, as forms have them: an opaque background in a
// colour of its own (or none), an optional single-line border, a caption at
// its top, left or centred, and optionally a size that follows its caption.
//
// Colours follow the window's palette: the caption and the border are drawn
// in its window-text colour, and the background is its window colour unless
// the label has a fill of its own. A caption on such a fixed fill keeps the
// window-text colour where that reads on the fill, and is otherwise dark or
// light, whichever reads better (a digit on a cyan bar stays dark when the
// desktop's text is white).
//
// Its place and size read back as the very floats that were set; the pixels
// on screen are derived from them (see twips.h).
class FormLabel : public QLabel {
    Q_OBJECT

public:
    enum class CaptionAlignment { Left, Centred };

    explicit FormLabel(QWidget* parent);

    [[nodiscard]] TwipsRect twips() const noexcept { return twips_; }
    [[nodiscard]] float twipsTop() const noexcept { return twips_.top; }
    [[nodiscard]] float twipsHeight() const noexcept { return twips_.height; }

    void setTwips(const TwipsRect& rect);
    void setTwipsTop(float top);
    void setTwipsHeight(float height);

    // The caption; a self-sizing label takes the size of it.
    void setCaption(const QString& caption);
    void setCaptionAlignment(CaptionAlignment alignment);

    // A fixed fill, whatever the palette.
    void setBackColor(const QColor& colour);
    // Nothing painted behind the caption: what lies behind the label shows.
    void setTransparentBackground();
    // A 1-pixel frame in the window-text colour just inside the label's edge
    // (a whole number of device pixels on a scaled screen: 2 at a scale of 2).
    void setSingleBorder();
    // Sizes the label to its caption from now on (width and height).
    void setAutoSize();
    [[nodiscard]] bool isAutoSize() const noexcept { return autoSize_; }

    // Takes its place in pixels from its twips again, the form's scale having
    // changed; a self-sizing label measures its caption again first.
    void rescale();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeOnForm();
    void fitToCaption();
    void chooseCaptionColour();
    // Sets `painter` to draw in the form's device pixels and gives the
    // label's place in them.
    [[nodiscard]] QRect onDevicePixels(QPainter& painter) const;

    TwipsRect twips_;
    std::optional<QColor> fill_; // none: the window colour of the palette
    bool opaque_ = true;
    bool singleBorder_ = false;
    bool autoSize_ = false;
};

} // namespace vorlind::forms
