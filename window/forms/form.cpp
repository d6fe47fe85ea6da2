#include "window/forms/form.h"

#include "window/forms/form_label.h"
#include "window/forms/form_line.h"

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
    setFixedSize(pixelsFromTwips(clientWidth), pixelsFromTwips(clientHeight));
}

void Form::setOuterWidthTwips(float width)
{
    outerWidth_ = width;
    // Zero until a window manager has framed the shown window.
    const int frame = isVisible() ? frameGeometry().width() - geometry().width() : 0;
    setFixedSize(pixelsFromTwips(width) - frame, pixelsFromTwips(clientHeight_));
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
    button->setGeometry(pixelRectFromTwips(place));
    return button;
}

void Form::addControl(QWidget* control, const QString& name, const TwipsRect& place)
{
    control->setParent(this);
    control->setObjectName(name);
    control->setGeometry(pixelRectFromTwips(place));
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
