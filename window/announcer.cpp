#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vorlind {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return widget()->accessibleName();
        return {};
    }
};

[[nodiscard]] QAccessibleInterface* announcerAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const QString& sentence)
{
    // Shown again for each sentence: a screen reader presents a notification
    // as it becomes showing, and the alert event tells those that listen
    // for alerts instead.
    hide();
    setAccessibleName(sentence);
    show();
    lower();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // A screen reader may hold a notification until its next event: one
    // that changes nothing follows at once.
    QAccessibleEvent settled(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&settled);
}

void Announcer::paintEvent(QPaintEvent* /*event*/)
{
}

} // namespace vorlind
