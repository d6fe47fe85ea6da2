#!/usr/bin/env bash
# Each data set of the benchmark through the classic shell pipeline and
# through our scan, on the same file: both tallies (they must agree) and our
# speed as a multiple of the pipeline's.
#
#   bench/shell_pipeline.sh [path/to/vorlind_scan_bench] [data sets...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bench="${1:-build/bench/bench/vorlind_scan_bench}"
shift || true
sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(realistic dense_ones zeros_commas random)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Byte-wise, whatever the locale: bytes >= 128 separate, as in our scan.
export LC_ALL=C
now() { date +%s.%N; }

status=0
for set in "${sets[@]}"; do
    file="$scratch/$set"
    "$bench" --write="$set:$file"

    start=$(now)
    tr -d ',.0' <"$file" | tr -cs '1-9' '\n' | cut -c1 | sort | uniq -c >"$file.pipeline"
    end=$(now)
    pipeline_seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')

    ours=$("$bench" --scan-file="$file")
    our_seconds=$(echo "$ours" | awk '/^seconds/ { print $2 }')

    same=yes
    for d in 1 2 3 4 5 6 7 8 9; do
        theirs=$(awk -v d="$d" '$2 == d { print $1 }' "$file.pipeline")
        mine=$(echo "$ours" | awk -v d="$d" '$1 == d { print $2 }')
        [ "${theirs:-0}" = "$mine" ] || same=no
    done
    [ "$same" = yes ] || status=1

    awk -v set="$set" -v p="$pipeline_seconds" -v o="$our_seconds" -v same="$same" 'BEGIN {
        printf "%-13s pipeline %8.3f s   our scan %10.6f s (median of 11)   %7.0fx   tallies agree: %s\n",
               set, p, o, p / o, same
    }'
done
exit "$status"
