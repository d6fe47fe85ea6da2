#include "window/huge_pages_restart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace vorlind {

namespace {

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

constexpr char Tunables[] = "GLIBC_TUNABLES";
constexpr char HugePages[] = "glibc.malloc.hugetlb=1";
// Set for the second start only, so that it can never start a third time
// (glibc drops tunables it will not take, which would otherwise loop).
constexpr char Restarted[] = "VORLIND_RESTARTED_WITH_HUGE_PAGES";

// The kernel's setting, "always [madvise] never", the bracketed one in force.
bool hugePagesOnlyWhenAsked()
{
    std::FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (file == nullptr)
        return false;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    return read && std::strstr(line, "[madvise]") != nullptr;
}

#endif

} // namespace

void restartWithHugePages(char* argv[])
{
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    if (std::getenv(Restarted) != nullptr) {
        unsetenv(Restarted); // not handed on to anything Vorlind starts
        return;
    }
    const char* const given = std::getenv(Tunables);
    if ((given != nullptr && std::strstr(given, "glibc.malloc.hugetlb") != nullptr) || !hugePagesOnlyWhenAsked())
        return;
    const std::string before = given != nullptr ? given : "";
    const std::string tunables = before.empty() ? std::string(HugePages) : before + ':' + HugePages;
    if (setenv(Tunables, tunables.c_str(), 1) != 0 || setenv(Restarted, "1", 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Still here: go on as started, with the environment as it was.
    unsetenv(Restarted);
    if (given != nullptr)
        setenv(Tunables, before.c_str(), 1);
    else
        unsetenv(Tunables);
#else
    (void)argv;
#endif
}

void shareOneMallocArena()
{
#if defined(__linux__) && defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace vorlind
