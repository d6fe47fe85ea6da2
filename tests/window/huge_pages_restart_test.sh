#!/usr/bin/env bash
# Starting again with huge pages: once at most, in the same process, keeping
# the tunables the user gave and never overriding their own choice of huge
# pages. Run by ctest with the probe as the only argument.
set -uo pipefail
probe=$1
failures=0

# Whether this kernel hands out huge pages only when asked: then the probe
# starts twice, else once.
restarts=no
grep -q '\[madvise\]' /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null && restarts=yes
"$probe" | grep -qx sanitized && restarts=no # the sanitizers bring their own allocator

# check NAME GIVEN_TUNABLES EXPECTED_TUNABLES_WHEN_RESTARTED
check() {
    local name=$1 given=$2 expected=$3 out starts pids
    if [[ $given == "(unset)" ]]; then
        out=$(env -u GLIBC_TUNABLES "$probe")
    else
        out=$(GLIBC_TUNABLES=$given "$probe")
    fi
    starts=$(grep -c '^start ' <<<"$out")
    pids=$(grep -oE '^(start|running) [0-9]+' <<<"$out" | awk '{print $2}' | sort -u | wc -l)
    [[ $restarts == yes ]] || expected=$given
    local want_starts=1
    [[ $restarts == yes && $expected != "$given" ]] && want_starts=2
    local problem=""
    [[ $starts == "$want_starts" ]] || problem+=" started $starts times, not $want_starts;"
    [[ $pids == 1 ]] || problem+=" ran as $pids processes;"
    grep -q "tunables=$expected marker=(unset)$" <<<"$out" || problem+=" not tunables=$expected without the marker;"
    if [[ -n $problem ]]; then
        echo "FAIL $name:$problem"
        echo "$out" | sed 's/^/  /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

check no_tunables_given "(unset)" "glibc.malloc.hugetlb=1"
check other_tunables_kept "glibc.malloc.tcache_count=7" "glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=1"
check own_choice_respected "glibc.malloc.hugetlb=0" "glibc.malloc.hugetlb=0"
check own_choice_among_others "glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=0" \
    "glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=0"

echo "huge pages only when asked: $restarts"
exit $((failures > 0))
