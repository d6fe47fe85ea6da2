#pragma once

namespace vorlind {

// The window: Form1 shown in the user's language, with the files named on
// the command line opened in it. Returns when the window is closed.
[[nodiscard]] int runWindow(int argc, char* argv[]);

} // namespace vorlind
