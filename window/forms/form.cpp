#include "window/forms/form.h"

#include "window/forms/form_label.h"
#include "window/forms/form_line.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <ranges>

namespace vorlind::forms {

namespace {

constexpr std::array ZoomSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// Room a caption needs beside its text, in design pixels: a button's bevel
// and margins, a label's indent.
constexpr double ButtonMargin = 12;
constexpr double LabelMargin = 2;

[[nodiscard]] QString withoutAccessKey(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

} // namespace

Form::Form(float clientWidth, float clientHeight, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      outerWidth_(clientWidth), clientHeight_(clientHeight), scale_(interfaceFontScale(*this))
{
    applySize();
}

void Form::setZoomPercent(int percent)
{
    const auto nearest =
        std::ranges::min_element(ZoomSteps, {}, [percent](int step) { return std::abs(step - percent); });
    if (*nearest == zoomPercent_)
        return;
    zoomPercent_ = *nearest;
    applyZoomToFont();
    placeControls();
}

void Form::zoomIn()
{
    const auto next = std::ranges::upper_bound(ZoomSteps, zoomPercent_);
    if (next != ZoomSteps.end())
        setZoomPercent(*next);
}

void Form::zoomOut()
{
    const auto below = std::ranges::lower_bound(ZoomSteps, zoomPercent_);
    if (below != ZoomSteps.begin())
        setZoomPercent(*std::prev(below));
}

void Form::applyZoomToFont()
{
    if (zoomPercent_ == 100) {
        setFont(QFont()); // the application's, as it changes
        return;
    }
    QFont font = QApplication::font();
    const double zoom = zoomPercent_ / 100.0;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * zoom + 0.5)));
    setFont(font);
}

double Form::captionRoom(double fontScale) const
{
    const QFontMetricsF metrics(QApplication::font(), this);
    const double pixelsPerTwip = fontScale / TwipsPerPixel;
    double room = 1;
    const auto needs = [&](const QString& caption, float widthTwips, double margin) {
        if (caption.isEmpty() || widthTwips <= 0)
            return;
        const double wanted = metrics.horizontalAdvance(withoutAccessKey(caption)) + margin * fontScale;
        room = std::max(room, wanted / (widthTwips * pixelsPerTwip));
    };
    for (const auto& [control, place] : placed_)
        if (const auto* button = qobject_cast<const QPushButton*>(control))
            needs(button->text(), place.width, ButtonMargin);
    for (const FormLabel* label : findChildren<FormLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isAutoSize())
            needs(label->text(), label->twips().width, LabelMargin);
    return room;
}

void Form::setOuterWidthTwips(float width)
{
    outerWidth_ = width;
    applySize();
    keepOnScreen();
}

// A window that grows near the screen's right edge moves left so that it
// stays whole on the screen, where the platform lets a program move its
// windows. A Wayland window neither knows where it stands nor moves itself:
// there the compositor keeps it on screen as it grows.
void Form::keepOnScreen()
{
    const QScreen* on = screen();
    if (!isVisible() || on == nullptr || QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    const QRect available = on->availableGeometry();
    const QRect frame = frameGeometry();
    const int right = frame.left() + (frame.width() - geometry().width()) + width() - 1;
    const int over = std::min(right - available.right(), frame.left() - available.left());
    if (over > 0)
        move(pos() - QPoint(over, 0));
}

void Form::applySize()
{
    // While maximised at the compositor's size, the form's own waits.
    if (freedForMaximising_)
        return;
    const TwipsScale scale = twipsScaleOf(*this);
    // Zero until a window manager has framed the shown window.
    const int frame = isVisible() ? frameGeometry().width() - geometry().width() : 0;
    setFixedSize(scale.pixels(outerWidth_) - frame, scale.pixels(clientHeight_));
}

void Form::placeControls()
{
    const double fontScale = interfaceFontScale(*this);
    scale_ = fontScale * captionRoom(fontScale) * zoomPercent_ / 100.0;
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
    // A zoomed font is the application's, enlarged: it follows the desktop's.
    if (event->type() == QEvent::ApplicationFontChange && zoomPercent_ != 100)
        applyZoomToFont();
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
    // The form has a fixed size and offers no maximise button, yet a title
    // bar that Qt draws itself (Wayland) offers one, and so does a
    // double-click on it. A Wayland compositor that honours the request
    // expects the window to take the size it gives and ends the program when
    // it keeps its own; so once asked, the size is freed before the answer
    // comes, taken as given, and the window asks back for its normal state.
    if (QWindow* window = windowHandle(); window != nullptr && !watchesMaximising_) {
        watchesMaximising_ = true;
        connect(window, &QWindow::windowStateChanged, this, [this, window](Qt::WindowState state) {
            if (state == Qt::WindowNoState) {
                // The compositor's answer (not our own request): the form's
                // own size again.
                if (freedForMaximising_ && !askingForNormal_) {
                    QTimer::singleShot(0, this, [this] {
                        freedForMaximising_ = false;
                        applySize();
                    });
                }
                return;
            }
            if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen)
                return;
            freedForMaximising_ = true;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            QTimer::singleShot(0, window, [this, window] {
                askingForNormal_ = true;
                window->setWindowStates(Qt::WindowNoState);
                askingForNormal_ = false;
            });
        });
    }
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
