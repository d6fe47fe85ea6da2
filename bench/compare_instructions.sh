#!/usr/bin/env bash
# Two builds of the scan benchmark side by side by instruction count, which
# a shared machine cannot disturb: callgrind counts the instructions inside
# the block loop (scanBlocks) while each kernel scans the same file, as bytes
# and as UTF-16, and the table gives the second build's count over the
# first's. Valgrind runs nothing past AVX2, so the AVX-512 kernels are left
# out (a kernel the CPU under valgrind lacks shows as "-").
#
#   bench/compare_instructions.sh BASE_BENCH OTHER_BENCH
#
# VORLIND_COMPARE_MIB (4) sets the size of the realistic data set scanned.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BASE_BENCH OTHER_BENCH" >&2
    exit 2
fi
base=$1
other=$2
mib=${VORLIND_COMPARE_MIB:-4}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$base" --size-mib="$mib" --write="realistic:$out/text"

# Without their debug information, which valgrind 3.19 can't read from
# clang 14 (DWARF 5); the symbols stay, and they are all callgrind needs.
objcopy --strip-debug "$base" "$out/base"
objcopy --strip-debug "$other" "$out/other"

count() { # bench, kernel, input flag
    local file="$out/callgrind.out"
    if ! VORLIND_SCAN_KERNEL=$2 valgrind --tool=callgrind --toggle-collect='*scanBlocks*' \
        --callgrind-out-file="$file" "$1" ${3:+"$3"} --scan-file="$out/text" >/dev/null 2>"$out/stderr"; then
        cat "$out/stderr" >&2
        return 1
    fi
    # A refused kernel means the scan ran with another one: no count.
    if grep -q "VORLIND_SCAN_KERNEL" "$out/stderr"; then
        echo "-"
        return 0
    fi
    sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$file"
}

echo "base:  $base"
echo "other: $other"
echo "Instructions in the block loop, realistic, $mib MiB scanned 11 times; ratio is other / base"
printf '%-12s %-6s %14s %14s %8s\n' kernel input base other ratio
for kernel in swar sse2 avx2; do
    for input in bytes utf16; do
        flag=""
        [ "$input" = utf16 ] && flag="--utf16"
        b=$(count "$out/base" "$kernel" "$flag")
        o=$(count "$out/other" "$kernel" "$flag")
        ratio="-"
        if [ "$b" != "-" ] && [ "$o" != "-" ]; then
            ratio=$(awk -v b="$b" -v o="$o" 'BEGIN { printf "%.3f", o / b }')
        fi
        printf '%-12s %-6s %14s %14s %8s\n' "$kernel" "$input" "$b" "$o" "$ratio"
    done
done
