#pragma once

class QWidget;

namespace vorlind::forms {

// The mouse pointer of a form, by its form number.
enum class MousePointer {
    Default = 0,
    Hourglass = 11,
};

// The pointer shows while it is over the form: Hourglass sets the form's own
// cursor to the wait cursor, over its controls too (those with a pointer of
// their own get theirs back), Default takes it off. It is the form's, not the
// application's, so a message box the form opens shows the normal pointer.
// Setting the pointer it already has changes nothing.
void setMousePointer(QWidget& form, MousePointer pointer);
[[nodiscard]] MousePointer mousePointer(const QWidget& form);

} // namespace vorlind::forms
