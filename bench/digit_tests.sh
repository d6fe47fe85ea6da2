#!/usr/bin/env bash
# The digit tests' two measurements, each side by side in one run:
#
# 1. The one pass of the four digit tests against the leading-digit scan of
#    the same 200 MiB synthetic ledger in memory (Google Benchmark,
#    vorlind_digit_tests_bench): the median of the paired ratios x_scan.
# 2. `vorlind --duplicates FILE` against
#    grep -oE '[0-9][0-9.,]*' FILE | sort | uniq -c | sort -rn
#    on the same page-cached ledger written to a file, taking turns round
#    after round: medians of CPU time (user and system, the pipeline's four
#    programs together: the machine is shared, and elapsed time waits on
#    other work), the median per-round ratio, and the peak resident size of
#    vorlind beside the file's size.
#
#   bench/digit_tests.sh [build dir, default build/bench] [size in MiB, default 200] [rounds, default 5]
#
# The build dir needs vorlind_digit_tests_bench and vorlind, optimised:
#   cmake --preset bench && cmake --build --preset bench --target vorlind_digit_tests_bench vorlind
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="${1:-build/bench}"
size_mib="${2:-200}"
rounds="${3:-5}"
export LC_ALL=C # the pipeline's sort at its fastest

bench="$build/bench/vorlind_digit_tests_bench"
vorlind="${VORLIND:-$build/window/vorlind}" # VORLIND=path: another build of it

echo "== One pass of the digit tests beside the leading-digit scan, ${size_mib} MiB ledger"
"$bench" --size-mib="$size_mib" --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true \
    --benchmark_filter='ledger/(leading_digit_scan|digit_tests_one_pass|duplicated_numbers)/'

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
file="$scratch/ledger.txt"
"$bench" --size-mib="$size_mib" --write="$file"
cat "$file" >/dev/null # into the page cache

pipeline() { grep -oE '[0-9][0-9.,]*' "$1" | sort | uniq -c | sort -rn; }
export -f pipeline

# CPU seconds (user and system) and peak resident KiB of one run.
timed() { /usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.2f %s\n", $1 + $2, $3 }'; }
ours=() theirs=() ratios=() peaks=()
for ((round = 0; round < rounds; round++)); do
    for which in $( ((round % 2 == 0)) && echo "ours theirs" || echo "theirs ours"); do
        if [[ $which == ours ]]; then read -r o_e o_m < <(timed "$vorlind" --duplicates "$file")
        else read -r p_e _ < <(timed bash -c 'pipeline "$0"' "$file"); fi
    done
    ours+=("$o_e")
    theirs+=("$p_e")
    peaks+=("$o_m")
    ratios+=("$(awk -v p="$p_e" -v o="$o_e" 'BEGIN { printf "%.1f", p / o }')")
    echo "round $((round + 1)): vorlind --duplicates ${o_e} s of CPU (peak ${o_m} KiB), pipeline ${p_e} s, ${ratios[-1]}x"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
echo "== Duplicated numbers, ${size_mib} MiB ledger, medians of ${rounds} rounds"
echo "vorlind --duplicates: $(median "${ours[@]}") s, peak $(median "${peaks[@]}") KiB (file $(($(stat -c %s "$file") / 1024)) KiB)"
echo "grep | sort | uniq -c | sort -rn: $(median "${theirs[@]}") s"
echo "median ratio, pipeline over vorlind: $(median "${ratios[@]}")x"
# The same answer: the top counts agree.
diff <("$vorlind" --duplicates "$file" | head -5 | cut -f1) <(pipeline "$file" | head -5 | awk '{ print $1 }') &&
    echo "the five highest counts agree"
