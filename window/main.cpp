// Vorlind's entry: the command line (commandline/) when the arguments ask for
// it, else the window, started again with huge pages for its big blocks.
#include "commandline/command_line.h"
#include "window/huge_pages_restart.h"
#include "window/window_start.h"

int main(int argc, char* argv[])
{
    if (vorlind::commandline::runsWithoutWindow(argc, argv))
        return vorlind::commandline::runWithoutWindow(argc, argv); // reads in pieces: no big block to gain from
    vorlind::restartWithHugePages(argv);
    vorlind::shareOneMallocArena();
    return vorlind::runWindow(argc, argv);
}
