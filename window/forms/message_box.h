#pragma once

class QString;
class QWidget;

namespace vorlind::forms {

// Shows `text` in a modal message box with one OK button and no icon, titled
// with the application's display name, and returns once it is closed. The box
// is the owner's child, centred on it, and wide enough for its whole title.
void showMessage(QWidget* owner, const QString& text);

} // namespace vorlind::forms
