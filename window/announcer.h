#pragma once

#include <QWidget>

namespace vorlind {

// Says a short sentence to a screen reader without moving the focus: what Go
// found, where a number was found, that a copy was made. Screen readers speak
// changes of the focused object only, so the window speaks through this
// object instead: a notification that shows itself again for each sentence
// (its accessible role is a notification, its name the sentence), which is
// what a screen reader presents whatever has the focus. It draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& sentence);

    // The last sentence said, for Where Am I and for tests.
    [[nodiscard]] QString lastSaid() const { return accessibleName(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorlind
