#!/usr/bin/env bash
# The command line as scripts use it: each case runs vorlind with some input
# and checks the exit status, what standard output holds and what standard
# error holds. Run by ctest with the built binary as the only argument and no
# display in the environment.
set -uo pipefail
vorlind=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

printf 'Amount\n1,234.50\n0.0071\n2024-03-05\n' > "$work/amounts.txt"   # digits 1 7 2 3 5
printf 'Year,Amount\r\n2024,17.5\r\n"1,234.50",9\r\n' > "$work/cells.CSV" # digits 2 1 1 9
printf 'no digits here\n' > "$work/words.txt"
printf 'PK\003\004\000\000binary' > "$work/archive.zip"
mkdir "$work/folder"
# Quoted cells with commas and a line break, CR LF: dates 2 3 5 2 4 1, amounts 1 1, notes 2.
printf 'Date,Amount,Note\r\n2024-03-05,"1,234.50",paid\r\n2024-04-01,17.5,"late, 2\r\ndays"\r\n' > "$work/ledger.csv"
printf 'Q1\tQ2\n5\t6\n7\n' > "$work/quarters.tsv"  # a header with digits is data; a ragged row
printf 'Name\tAmount\nbolt\t5\n' > "$work/parts.tsv"   # a column with no number
printf 'Name\tKind\nbolt\tsteel\n' > "$work/words.tsv"

# check NAME EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN STDIN_FILE -- ARGS...
# Patterns are extended regular expressions; "" means "must be empty".
check() {
    local name=$1 status=$2 out_pattern=$3 err_pattern=$4 input=$5
    shift 6
    local out err actual
    out=$("$vorlind" "$@" <"$input" 2>"$work/stderr")
    actual=$?
    err=$(cat "$work/stderr")
    local problem=""
    [[ $actual == "$status" ]] || problem+=" status $actual, not $status;"
    if [[ -z $out_pattern ]]; then [[ -z $out ]] || problem+=" stdout not empty;"
    elif ! grep -Eq -- "$out_pattern" <<<"$out"; then problem+=" stdout lacks /$out_pattern/;"; fi
    if [[ -z $err_pattern ]]; then [[ -z $err ]] || problem+=" stderr not empty;"
    elif ! grep -Eq -- "$err_pattern" <<<"$err"; then problem+=" stderr lacks /$err_pattern/;"; fi
    if [[ -n $problem ]]; then
        echo "FAIL $name:$problem"
        echo "  stdout: $out" | head -15
        echo "  stderr: $err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

T=$'\t'
check table_of_a_file 0 "^1${T}1${T}200${T}301${T}" "" /dev/null -- --table "$work/amounts.txt"
check table_counts_every_digit 0 "^7${T}1${T}200${T}58${T}" "" /dev/null -- --table "$work/amounts.txt"
check table_header 0 "^Digit${T}Count${T}Actual" "" /dev/null -- --table "$work/amounts.txt"
check table_from_stdin_dash 0 "^1${T}1${T}200${T}" "" "$work/amounts.txt" -- --table -
check table_from_stdin_by_default 0 "^1${T}1${T}200${T}" "" "$work/amounts.txt" -- --table
check table_of_files_together 0 "^1${T}3${T}333${T}" "" /dev/null -- --table "$work/amounts.txt" "$work/cells.CSV"
check csv_cells_split_at_commas 0 "^2${T}1${T}250${T}" "" /dev/null -- --table "$work/cells.CSV"
check report_has_the_table 0 "^9${T}1${T}250${T}" "" /dev/null -- --report "$work/cells.CSV"
check report_has_the_verdict 0 "^4 values analysed$" "" /dev/null -- --report "$work/cells.CSV"
check report_has_mad 0 "^MAD [0-9.]+: " "" /dev/null -- --report "$work/cells.CSV"
check report_has_chi_square 0 "^Chi-square [0-9.]+ \(8 degrees of freedom\), p" "" /dev/null -- --report "$work/cells.CSV"
check report_has_ks 0 "^Kolmogorov-Smirnov " "" /dev/null -- --report "$work/cells.CSV"
check report_cautions_under_300 0 "^Caution: fewer than 300 values" "" /dev/null -- --report "$work/cells.CSV"
check no_numbers_is_status_1 1 "" "^No numbers found$" /dev/null -- --table "$work/words.txt"
check empty_stdin_is_status_1 1 "" "^No numbers found$" /dev/null -- --report -
check missing_file_is_status_2 2 "" "$work/absent.txt: there is no such file" /dev/null -- --table "$work/absent.txt"
check missing_after_good_is_status_2 2 "" "absent.txt" /dev/null -- --table "$work/amounts.txt" "$work/absent.txt"
check folder_is_status_2 2 "" "$work/folder: it is a folder" /dev/null -- --report "$work/folder"
check binary_is_status_2 2 "" "archive.zip: it is not a text file" /dev/null -- --table "$work/archive.zip"
check unknown_option_is_status_2 2 "" "Unknown option" /dev/null -- --tabel "$work/amounts.txt"
check table_and_report_together_is_status_2 2 "" "together" /dev/null -- --table --report "$work/amounts.txt"
check columns_first_row 0 "^1${T}Date${T}6${T}0\.[0-9]{4}${T}[a-z ]+${T}[0-9]+\.[0-9]{2}${T}[01]\.[0-9]{4}${T}weak$" "" /dev/null -- --columns "$work/ledger.csv"
check columns_quoted_commas_one_cell 0 "^2${T}Amount${T}2${T}" "" /dev/null -- --columns "$work/ledger.csv"
check columns_line_break_in_a_cell 0 "^3${T}Note${T}1${T}" "" /dev/null -- --columns "$work/ledger.csv"
[[ $("$vorlind" --columns "$work/ledger.csv" | wc -l) == 3 ]] || { echo "FAIL columns_one_row_a_column"; failures=$((failures + 1)); }
check columns_header_with_digits 0 "^1${T}Column 1${T}3${T}" "" /dev/null -- --columns "$work/quarters.tsv"
check columns_ragged 0 "^2${T}Column 2${T}2${T}" "" /dev/null -- --columns "$work/quarters.tsv"
check columns_with_no_number 0 "^1${T}Name${T}0${T}${T}${T}${T}${T}no numbers$" "" /dev/null -- --columns "$work/parts.tsv"
check columns_of_files_together 0 "^2${T}Amount${T}3${T}" "" /dev/null -- --columns "$work/parts.tsv" "$work/quarters.tsv"
check columns_from_stdin 0 "^2${T}Amount${T}1${T}" "" "$work/parts.tsv" -- --columns
check columns_no_numbers_is_status_1 1 "" "^No numbers found$" /dev/null -- --columns "$work/words.tsv"
check columns_missing_file_is_status_2 2 "" "absent.csv: there is no such file" /dev/null -- --columns "$work/absent.csv"
check columns_and_table_together_is_status_2 2 "" "together" /dev/null -- --columns --table "$work/ledger.csv"
check help 0 "--table" "" /dev/null -- --help
check help_lists_columns 0 "--columns" "" /dev/null -- --help
check help_says_the_statuses 0 "Exit status" "" /dev/null -- --help
check version 0 "^vorlind [0-9]+\.[0-9]+\.[0-9]+$" "" /dev/null -- --version
# Output is the same whatever the locale: numbers with a full stop.
check c_locale_output 0 "^7${T}1${T}200${T}58${T}-?[0-9]+\.[0-9]{2}$" "" /dev/null -- --table "$work/amounts.txt"

if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
fi
