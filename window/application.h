#pragma once

class QApplication;

namespace vorlind {

// Gives the application its name, its title "Vorlind" (the title of its
// message boxes too) and its window icon.
void setUpApplication(QApplication& application);

} // namespace vorlind
