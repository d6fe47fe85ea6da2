# A ledger file for the benchmarks that time whole programs on it: dates,
# references, grouped amounts, a word and a euro sign in UTF-8, a 1 MiB
# block written N times, then read once into the page cache. Sourced.
#
#   make_ledger FILE MIB
make_ledger() {
    local file=$1 mib=$2 block
    block="$(mktemp)"
    LC_ALL=C awk 'BEGIN {
        srand(2026)
        while (bytes < 1048576) {
            line = sprintf("2024-%02d-%02d\tInvoice %d\t%d,%03d.%02d \xe2\x82\xac\tpaid\n",
                           1 + int(rand() * 12), 1 + int(rand() * 28), 1000 + int(rand() * 90000),
                           int(rand() * 999), int(rand() * 1000), int(rand() * 100))
            printf "%s", line
            bytes += length(line)
        }
    }' >"$block"
    for ((i = 0; i < mib; i++)); do cat "$block"; done >"$file"
    rm -f "$block"
    cat "$file" >/dev/null # into the page cache
}
