#!/usr/bin/env bash
# A big paste through the X11 clipboard and a big file opened in the window,
# beside `xclip -o` and `cat` of the same bytes plus decoding them (goal: at
# most 1.3 times that). Runs under its own Xvfb unless DISPLAY is set, with
# xclip holding the file on the clipboard twice over: offered as UTF-8 bytes
# (text/plain;charset=utf-8, as browsers and most toolkits offer text), which
# Vorlind decodes itself, and as UTF8_STRING only (as xclip and terminals
# offer it), which Qt converts. Each step of the paste and the open is timed
# on its own too; see bench/paste_open_bench.cpp.
#
#   bench/paste_and_open.sh [path/to/vorlind_paste_open_bench] [size in MiB, default 200] [rounds, default 5]
#
# The benchmark alone times the open without any clipboard:
#   VORLIND_BENCH_OPEN_ONLY=1 QT_QPA_PLATFORM=xcb vorlind_paste_open_bench FILE [ROUNDS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# Xvfb, xclip and the benchmark end with the script, however it ends.
source scripts/owned_processes.sh

bench="${1:-build/bench/bench/vorlind_paste_open_bench}"
size_mib="${2:-200}"
rounds="${3:-5}"

scratch="$(mktemp -d)"
on_exit() { rm -rf "$scratch"; }
file="$scratch/ledger.txt"

source bench/ledger.sh
make_ledger "$file" "$size_mib"

if [ -z "${DISPLAY:-}" ]; then
    for number in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
    done
    start_owned Xvfb ":$number" -screen 0 1600x1000x24 >/dev/null 2>&1
    export DISPLAY=":$number"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
export QT_QPA_PLATFORM=xcb

for target in 'text/plain;charset=utf-8' UTF8_STRING; do
    echo "== ${size_mib} MiB offered as $target"
    # xclip -quiet stays in the foreground, serving the clipboard until killed.
    start_owned xclip -quiet -selection clipboard -t "$target" -i "$file" >/dev/null 2>&1
    xclip_group=$!
    # It reads the whole file before it takes the clipboard.
    for _ in $(seq 600); do
        xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qxF "$target" && break
        sleep 0.1
    done
    # As the window runs (huge pages for big blocks), then without them.
    VORLIND_CLIPBOARD_TARGET="$target" start_owned "$bench" "$file" "$rounds"
    wait "$!"
    echo "-- the same without huge pages for Qt's buffers (GLIBC_TUNABLES=glibc.malloc.hugetlb=0)"
    GLIBC_TUNABLES=glibc.malloc.hugetlb=0 VORLIND_CLIPBOARD_TARGET="$target" start_owned "$bench" "$file" "$rounds"
    wait "$!"
    kill -- "-$xclip_group" 2>/dev/null || true
done
