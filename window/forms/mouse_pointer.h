#pragma once

namespace vorlind::forms {

// The mouse pointer over the whole application, by its form number.
enum class MousePointer {
    Default = 0,
    Hourglass = 11,
};

// Hourglass sets Qt's application-wide override cursor to the wait cursor;
// Default removes it. Setting the pointer it already has changes nothing.
void setMousePointer(MousePointer pointer);
[[nodiscard]] MousePointer mousePointer();

} // namespace vorlind::forms
