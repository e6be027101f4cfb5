#!/usr/bin/env bash
# The balance report over the real program on the first mission, Easy: both runs play to
# their end (won or lost, with a state dump), and the run that builds nothing loses.
#   BalanceMissionTest.sh BALANCE_SCRIPT PROGRAM DATA_DIR
set -u
balance=$1 program=$2 data=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/balance-mission.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$balance" --bin "$program" --data "$data" --missions 0 --difficulties 0 --jobs 2 --out "$work/balance.md" \
    >"$work/stdout" 2>"$work/stderr" || { cat "$work/stdout" "$work/stderr"; echo "FAIL: the report failed"; exit 1; }
cat "$work/balance.md" "$work/stderr"
failures=0
grep -Eq '^\| 0 \| Easy \| autoplayer \| (won|lost) \| [0-9]+/20 \| [0-9]+ \| [0-9]+ \| [0-9.]+ \| [0-9.]+ \| [0-9.]+ \| [0-9]+ \| [0-9]+ \| - \| [0-9.]+ \|  \|$' \
    "$work/balance.md" || { echo "FAIL: the autoplayer's run did not end in a result"; failures=1; }
grep -Eq '^\| 0 \| Easy \| builds nothing \| lost \| [0-9]+/20 \| 0 \| 0 \| [0-9.]+ \| [0-9.]+ \| [0-9.]+ \| [0-9]+ \| [0-9]+ \| - \| [0-9.]+ \|  \|$' \
    "$work/balance.md" || { echo "FAIL: the run that builds nothing did not lose"; failures=1; }
exit $failures
