#!/usr/bin/env bash
# Two builds of the scan benchmark side by side: each kernel's speed in the
# second build over its speed in the first, on bytes and on UTF-16.
#
#   bench/compare_builds.sh BASE_BENCH OTHER_BENCH [extra benchmark flags]
#
# e.g. the release build against the one at a distribution's flags:
#   bench/compare_builds.sh build/bench/bench/vorlind_scan_bench \
#                           build/bench-distro/bench/vorlind_scan_bench
#
# The two take turns, round after round, on one CPU, so both meet the same
# machine; each round keeps the median of its repetitions, and the table
# gives the median over the rounds. Two ratios per kernel: of the rates, and
# of the ratios to memchr timed beside each scan (memchr is the C library's,
# the same in both builds, so the second should cancel what the machine does
# between the two runs; over a few milliseconds in cache it moves as much as
# the first). On a busy machine both move by 10-20 % from run to run: repeat
# the run, and set bench/compare_instructions.sh beside it.
#
# The data set is 1 MiB by default, in cache: flags change the code, not the
# memory, and out of cache a busy machine's memory traffic moves the rates
# more than the code does. VORLIND_COMPARE_MIB=64 gives the memory-bound case.
# VORLIND_COMPARE_ROUNDS (5), VORLIND_COMPARE_CPU (the last one) and
# VORLIND_COMPARE_SET (realistic; or dense_ones, zeros_commas, random) change
# the run too.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 BASE_BENCH OTHER_BENCH [benchmark flags]" >&2
    exit 2
fi
base=$1
other=$2
shift 2

rounds=${VORLIND_COMPARE_ROUNDS:-5}
cpu=${VORLIND_COMPARE_CPU:-$(($(nproc) - 1))}
mib=${VORLIND_COMPARE_MIB:-1}
set_name=${VORLIND_COMPARE_SET:-realistic}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run() { # bench, label, round, extra flags
    local bench=$1 label=$2 round=$3
    shift 3
    taskset -c "$cpu" "$bench" --size-mib="$mib" --utf16-by-kernel \
        --benchmark_filter="^$set_name/(swar|sse2|avx2|avx512|avx512gfni|utf16_[a-z0-9]+)/manual_time\$" \
        --benchmark_repetitions=5 --benchmark_min_time=0.1 \
        --benchmark_out="$out/$label.$round.json" --benchmark_out_format=json "$@" >/dev/null
}

for round in $(seq 1 "$rounds"); do
    # Taking turns at going first, as the benchmark does with memchr.
    if [ $((round % 2)) -eq 1 ]; then
        run "$base" base "$round" "$@"
        run "$other" other "$round" "$@"
    else
        run "$other" other "$round" "$@"
        run "$base" base "$round" "$@"
    fi
    echo "round $round of $rounds done" >&2
done

# Per build and benchmark: the median over rounds of each round's median.
medians() { # label
    jq -s '
        def median: sort | .[(length - 1) / 2 | floor];
        [.[].benchmarks[] | select(.aggregate_name == "median")]
        | group_by(.run_name)
        | map({key: .[0].run_name,
               value: {rate: (map(.bytes_per_second) | median),
                       memchr: (map(.x_memchr) | median)}})
        | from_entries' "$out/$1".*.json
}
medians base >"$out/base.medians"
medians other >"$out/other.medians"

echo "base:  $base"
echo "other: $other"
echo "Medians over $rounds alternated rounds on CPU $cpu, $set_name, $mib MiB; ratios are other / base"
jq -rn --slurpfile b "$out/base.medians" --slurpfile o "$out/other.medians" '
    ($b[0]) as $base | ($o[0]) as $other
    | "kernel        input   base GB/s  other GB/s  rate ratio  memchr-paired ratio",
      ($base | keys_unsorted[] as $name
       | ($name | split("/")[1]) as $entry
       | (if ($entry | startswith("utf16_")) then [($entry | ltrimstr("utf16_")), "utf16"]
          else [$entry, "bytes"] end) as [$kernel, $input]
       | select($other[$name] != null)
       | [$kernel, $input,
          ($base[$name].rate / 1e9 * 100 | round / 100),
          ($other[$name].rate / 1e9 * 100 | round / 100),
          ($other[$name].rate / $base[$name].rate * 1000 | round / 1000),
          ($other[$name].memchr / $base[$name].memchr * 1000 | round / 1000)]
       | "\(.[0] | . + " " * (12 - length)) \(.[1] | . + " " * (6 - length)) \(.[2] | tostring | " " * (10 - length) + .)  \(.[3] | tostring | " " * (10 - length) + .)  \(.[4] | tostring | " " * (10 - length) + .)  \(.[5] | tostring | " " * (19 - length) + .)")'
