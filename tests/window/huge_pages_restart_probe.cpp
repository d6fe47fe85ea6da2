// Starts as the window does, then says what it started with: one line before
// the restart and one after, so the test sees how often it started, whether
// it stayed the same process, and the environment it went on with.
#include "window/huge_pages_restart.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int, char* argv[])
{
    std::printf("start %d\n", static_cast<int>(getpid()));
    std::fflush(stdout); // a restart drops what is not written yet
    vorlind::restartWithHugePages(argv);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const char* marker = std::getenv("VORLIND_RESTARTED_WITH_HUGE_PAGES");
    std::printf("running %d tunables=%s marker=%s\n", static_cast<int>(getpid()),
                tunables != nullptr ? tunables : "(unset)", marker != nullptr ? marker : "(unset)");
#if defined(__SANITIZE_ADDRESS__)
    std::printf("sanitized\n");
#endif
    return 0;
}
