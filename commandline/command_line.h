#pragma once

namespace vorlind::commandline {

// Whether the arguments ask for the command line rather than the window,
// found before any application object exists: the window's QApplication
// wants a display. Any option but Qt's own for the window (-platform,
// -style ...) does, so that a mistyped option is reported, not a missing
// display.
[[nodiscard]] bool runsWithoutWindow(int argc, char* argv[]);

// Prints the figures for scripts (--table, --report) without opening a window
// or needing a display: results to standard output, messages to standard
// error, the exit status of command_line_options.h.
[[nodiscard]] int runWithoutWindow(int argc, char* argv[]);

} // namespace vorlind::commandline
