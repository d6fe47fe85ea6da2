# Sourced by the run and test scripts: installs the Debian packages that are
# missing, through sudo when not root, and nothing when all are present.

vorlind_ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# What every build needs: the compiler, CMake with Ninja, Qt 6 Widgets with a
# font to draw text in, Qt SVG to write the chart as a drawing, and Qt's
# translation tools with Qt's own catalogues (the window's languages are
# built in), and Boost.Math's incomplete gamma function for the chi-square
# chance of the digit tests.
VORLIND_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core
                        qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libboost-math-dev)

# The fuzz build: clang, then libFuzzer and the sanitizer runtimes of the
# same major version (14 on Debian 12, 18 on Ubuntu 24.04).
vorlind_ensure_fuzz_packages() {
    vorlind_ensure_packages clang
    local major
    major="$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
    if [ -z "$major" ]; then
        echo "Cannot tell the version of clang from: $(clang --version | head -n 1)" >&2
        return 1
    fi
    vorlind_ensure_packages "libclang-rt-$major-dev"
}

# The benchmarks: Google Benchmark, GNU time for peak memory, jq to read
# the timings of two builds side by side, valgrind to count instructions,
# and an X server with xclip for a paste through the clipboard.
VORLIND_BENCH_PACKAGES=(libbenchmark-dev time jq valgrind xvfb xclip x11-utils)

# Running the window on a desktop: Qt's Wayland platform plugin, so a Wayland
# session runs Vorlind natively rather than through XWayland.
VORLIND_RUN_PACKAGES=(qt6-wayland)

# Building the Debian package: CPack takes the library dependencies from
# dpkg-shlibdeps (dpkg-dev) and finds the programs to read with file.
VORLIND_DEB_PACKAGES=(dpkg-dev file)

# Judging what is shipped as a distribution does: the menu entry, the
# metainfo, the manual page and the .deb.
VORLIND_PACKAGE_CHECK_PACKAGES=(desktop-file-utils appstream man-db lintian)
