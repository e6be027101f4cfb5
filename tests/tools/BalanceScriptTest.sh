#!/usr/bin/env bash
# The balance script over a stand-in game (fake_game.sh): the table it writes, the rules it
# names, and the text around the table it keeps.
#   BalanceScriptTest.sh BALANCE_SCRIPT
set -u
balance=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/balance-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_line() {  # FILE LINE: the file holds the whole line
    grep -qxF -- "$2" "$1" || fail "$1 lacks the line: $2"
}

out=$work/balance.md
printf '# Report\n\nKept above.\n\n<!-- balance-table: old -->\nold table\n<!-- end balance-table -->\n\nKept below.\n' >"$out"
printf '# Game\n\nBalance: old headline\nOther line.\n' >"$work/README.md"

"$balance" --bin "$here/fake_game.sh" --missions "0 1 2 3" --difficulties "0 1 2" --jobs 3 \
    --out "$out" --readme "$work/README.md" --check >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -eq 1 ] || fail "--check with broken rules exits $status, not 1"

# Every run is a row, in mission order, the autoplayer's by difficulty before the idle run.
# The paced run on Normal follows them.
grep -q '^| 0 | Easy | autoplayer | won | 20/20 | 20 | 1000 | 812.3 | 50 | 2.5 | 30 | 5 | - | [0-9.]* |  |$' "$out" || fail "row of mission 0 on Easy"
grep -q '^| 0 | Normal | autoplayer, pace | won | 20/20 | 15 | 1100 | 812.3 | 50 | 2.5 | 30 | 5 | 7 | [0-9.]* |  |$' "$out" ||
    fail "paced row of mission 0"
[ "$(grep -c '^| [0-9]' "$out")" -eq 20 ] || fail "not twenty rows"
rows=$(grep '^| [0-9]' "$out" | awk -F'|' '{gsub(/ /, "", $2); gsub(/ /, "", $3); gsub(/ /, "", $4); print $2 $3 $4}' | tr '\n' ' ')
[ "$rows" = "0Easyautoplayer 0Normalautoplayer 0Hardautoplayer 0Easybuildsnothing 0Normalautoplayer,pace 1Easyautoplayer 1Normalautoplayer 1Hardautoplayer 1Easybuildsnothing 1Normalautoplayer,pace 2Easyautoplayer 2Normalautoplayer 2Hardautoplayer 2Easybuildsnothing 2Normalautoplayer,pace 3Easyautoplayer 3Normalautoplayer 3Hardautoplayer 3Easybuildsnothing 3Normalautoplayer,pace " ] ||
    fail "rows out of order: $rows"
grep -q '^| 0 | Hard | autoplayer | won | 20/20 | 5 | 290 |' "$out" || fail "money spent from the towers standing"
grep -q '^| 0 | Easy | builds nothing | lost | 5/20 | 0 | 0 | 812.3 |' "$out" || fail "idle row of mission 0"
grep -q '^| 3 | Normal | autoplayer | ? | ?/? | ? | ? | ? | ? | ? | ? | ? | ? | [0-9.]* | exit 139 |' "$out" || fail "a run that dies is not reported as such"

# The headline counts wins, in the report, on standard output and in the README.
grep -q '^| 2 | Hard | autoplayer | lost | 20/20 | 0 | [0-9]* | 812.3 | 50 | 2.5 | 12 | 5 | - | [0-9.]* | lives ran out as the last wave cleared |$' "$out" ||
    fail "a win with no lives left is not reported as lost"

headline="Autoplayer wins 6/8 Easy+Normal runs and 2/4 Hard runs; the run that builds nothing wins 1/4. On Normal, 0/4 missions take at most 1.3 game minutes a wave, 2/4 put 25 walkers on the road at once in their last five waves, 3/4 end with at most 15% of their money unspent."
expect_line "$out" "$headline"
grep -qF "$headline" "$work/stdout" || fail "headline not printed"
expect_line "$work/README.md" "Balance: $headline See docs/balance.md."
expect_line "$work/README.md" "Other line."

# The broken rules, each named once; the good mission is not named.
grep -q 'mission 1: won by the run that builds nothing' "$work/stderr" || fail "idle win not named"
grep -q 'mission 2: lives left do not fall from difficulty 0 (10) to 1 (12)' "$work/stderr" || fail "rising lives not named"
grep -q 'mission 3: lost by the autoplayer on difficulty 0' "$work/stderr" || fail "lost run not named"
grep -q 'mission 2: lost by the autoplayer on difficulty 2' "$work/stderr" || fail "a win with no lives left not named"
grep -q 'mission 0:' "$work/stderr" && fail "mission 0 named: $(cat "$work/stderr")"

# The text around the table is kept, and a second report replaces the table, not adds one.
expect_line "$out" "Kept above."
expect_line "$out" "Kept below."
grep -q 'old table' "$out" && fail "old table kept"
# (The program named relative to the folder the script starts in.)
(cd "$here" && "$balance" --bin ./fake_game.sh --missions "0" --difficulties "0 1 2" --out "$out" --check) \
    >/dev/null 2>&1 || fail "a report keeping every rule exits non-zero"
[ "$(grep -c '^<!-- balance-table' "$out")" -eq 1 ] || fail "table marks doubled"
[ "$(grep -c '^| [0-9]' "$out")" -eq 5 ] || fail "second report does not replace the table"
expect_line "$out" "Kept below."

# With --results a run already kept is not played again, and the others are kept there.
mkdir -p "$work/kept"
printf '0\t1\tauto\twon\t20\t20\t11\t999\t1.0\t3.5\t0.18\t40\t9\t-\t2.0\t\n' >"$work/kept/0-1-auto.tsv"
"$balance" --bin "$here/fake_game.sh" --missions "0" --results "$work/kept" --out "$out" >/dev/null 2>&1
grep -q '^| 0 | Normal | autoplayer | won | 20/20 | 11 | 999 | 1.0 | 3.5 | 0.18 | 40 | 9 | - | 2.0 |' "$out" || fail "a kept run played again"
grep -q '^| 0 | Hard | autoplayer | won | 20/20 | 5 |' "$out" || fail "a missing run not played"
[ -s "$work/kept/0-2-auto.tsv" ] || fail "a run played is not kept"

# Bad arguments are refused.
"$balance" --bin "$here/fake_game.sh" --jobs 0 >/dev/null 2>&1; [ $? -eq 2 ] || fail "--jobs 0 accepted"
"$balance" --bin /nonexistent >/dev/null 2>&1; [ $? -eq 2 ] || fail "missing program accepted"
"$balance" --frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown argument accepted"

[ "$failures" -eq 0 ] && echo "balance script: all checks passed"
exit $((failures > 0))
