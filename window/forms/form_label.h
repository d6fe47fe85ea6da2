#pragma once

#include "window/forms/twips.h"

#include <QLabel>

class QColor;
class QPaintEvent;
class QString;

namespace vorlind::forms {

// A label placed in twips, as forms have them: an opaque background in a
// colour of its own (or none), an optional single-line border, a caption at
// its top, left or centred, and optionally a size that follows its caption.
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

    void setBackColor(const QColor& colour);
    void setForeColor(const QColor& colour);
    // Nothing painted behind the caption: what lies behind the label shows.
    void setTransparentBackground();
    // A 1-pixel black frame just inside the label's edge.
    void setSingleBorder();
    // Sizes the label to its caption from now on (width and height).
    void setAutoSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeOnForm();
    void fitToCaption();

    TwipsRect twips_;
    bool singleBorder_ = false;
    bool autoSize_ = false;
};

} // namespace vorlind::forms
