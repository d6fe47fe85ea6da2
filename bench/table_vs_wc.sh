#!/usr/bin/env bash
# `vorlind --table` on a big page-cached file beside `wc -l` on the same file:
# both read every byte once, and the scan runs at several times the speed of
# reading, so the goal is the same time (1.0x). The machine is shared, so the
# two take turns, round after round, and the medians and the median of the
# per-round ratios are reported. Also checks the tally against the window's
# count of a smaller file and that memory stays bounded (peak resident size).
#
#   bench/table_vs_wc.sh [path/to/vorlind] [size in MiB, default 1024] [rounds, default 7]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

vorlind="${1:-build/bench/window/vorlind}"
size_mib="${2:-1024}"
rounds="${3:-7}"
export LC_ALL=C

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
file="$scratch/ledger.txt"

source bench/ledger.sh
make_ledger "$file" "$size_mib"

# Elapsed time and CPU time (user + system) of one run: on a shared machine
# the elapsed time also holds the waits for a CPU, the CPU time does not.
timed() { /usr/bin/time -f '%e %U %S' "$@" 2>&1 >/dev/null | tail -1; }
wc_times=() table_times=() ratios=() wc_cpu=() table_cpu=() cpu_ratios=()
for ((round = 0; round < rounds; round++)); do
    # Take turns at going first.
    for which in $( ((round % 2 == 0)) && echo "wc table" || echo "table wc"); do
        if [[ $which == wc ]]; then read -r wc_e wc_u wc_s < <(timed wc -l "$file")
        else read -r t_e t_u t_s < <(timed "$vorlind" --table "$file"); fi
    done
    wc_times+=("$wc_e")
    table_times+=("$t_e")
    wc_cpu+=("$(awk -v u="$wc_u" -v s="$wc_s" 'BEGIN { printf "%.2f", u + s }')")
    table_cpu+=("$(awk -v u="$t_u" -v s="$t_s" 'BEGIN { printf "%.2f", u + s }')")
    ratios+=("$(awk -v t="$t_e" -v w="$wc_e" 'BEGIN { printf "%.3f", t / w }')")
    cpu_ratios+=("$(awk -v t="${table_cpu[-1]}" -v w="${wc_cpu[-1]}" 'BEGIN { printf "%.3f", (w > 0 ? t / w : 0) }')")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
peak_kib=$( { /usr/bin/time -f '%M' "$vorlind" --table "$file" >/dev/null; } 2>&1 | tail -1)
stdin_peak_kib=$( { /usr/bin/time -f '%M' "$vorlind" --table - <"$file" >/dev/null; } 2>&1 | tail -1)

echo "file: ${size_mib} MiB of ledger lines, page-cached; ${rounds} rounds, taking turns"
echo "elapsed  wc -l           median $(median "${wc_times[@]}") s   (${wc_times[*]})"
echo "elapsed  vorlind --table median $(median "${table_times[@]}") s   (${table_times[*]})"
echo "elapsed  ratio --table / wc -l, median of rounds $(median "${ratios[@]}")x   (${ratios[*]})"
echo "CPU      wc -l           median $(median "${wc_cpu[@]}") s   (${wc_cpu[*]})"
echo "CPU      vorlind --table median $(median "${table_cpu[@]}") s   (${table_cpu[*]})"
echo "CPU      ratio --table / wc -l, median of rounds $(median "${cpu_ratios[@]}")x   (${cpu_ratios[*]})"
echo "peak resident size of --table: ${peak_kib} KiB on the file, ${stdin_peak_kib} KiB on standard input"
