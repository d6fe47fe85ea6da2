#include "window/forms/form.h"

#include "window/forms/form_label.h"
#include "window/forms/form_line.h"

#include <QEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QString>

#include <ranges>

namespace vorlind::forms {

Form::Form(float clientWidth, float clientHeight, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      outerWidth_(clientWidth),
      clientHeight_(clientHeight)
{
    applySize();
}

void Form::setOuterWidthTwips(float width)
{
    outerWidth_ = width;
    applySize();
}

void Form::applySize()
{
    const TwipsScale scale = twipsScaleOf(*this);
    // Zero until a window manager has framed the shown window.
    const int frame = isVisible() ? frameGeometry().width() - geometry().width() : 0;
    setFixedSize(scale.pixels(outerWidth_) - frame, scale.pixels(clientHeight_));
}

void Form::placeControls()
{
    const TwipsScale scale = twipsScaleOf(*this);
    for (const auto& [control, place] : placed_)
        control->setGeometry(scale.pixelRect(place));
    for (FormLabel* label : findChildren<FormLabel*>(Qt::FindDirectChildrenOnly))
        label->rescale();
    for (FormLine* line : findChildren<FormLine*>(Qt::FindDirectChildrenOnly))
        line->rescale();
    applySize();
}

bool Form::event(QEvent* event)
{
    // Moved to a screen of another dpi or scale.
    if (event->type() == QEvent::ScreenChangeInternal)
        placeControls();
    return QWidget::event(event);
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeControls();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setOuterWidthTwips(outerWidth_);
}

FormLabel* Form::addLabel(const QString& name, const QString& caption, const TwipsRect& place)
{
    auto* label = new FormLabel(this);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setTwips(place);
    return label;
}

QPushButton* Form::addButton(const QString& name, const QString& caption, const TwipsRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    placed_.emplace_back(button, place);
    button->setGeometry(twipsScaleOf(*this).pixelRect(place));
    return button;
}

void Form::addControl(QWidget* control, const QString& name, const TwipsRect& place)
{
    control->setParent(this);
    control->setObjectName(name);
    placed_.emplace_back(control, place);
    control->setGeometry(twipsScaleOf(*this).pixelRect(place));
}

FormLine* Form::addLine(const QString& name, float x1, float y1, float x2, float y2)
{
    auto* line = new FormLine(this);
    line->setObjectName(name);
    line->setEnds(x1, y1, x2, y2);
    return line;
}

void Form::stackFrontToBack(std::span<QWidget* const> controls)
{
    // Each raise puts a control in front of all; the front-most goes last.
    for (QWidget* control : std::views::reverse(controls))
        control->raise();
}

} // namespace vorlind::forms
