#!/usr/bin/env bash
# The balance report: plays missions to their end without a window and writes a table of
# how each run ended.
#
# For every mission asked for, the autoplayer plays it once on each difficulty asked for,
# and one more run on Easy builds nothing at all (the road left open). When Normal is among
# the difficulties, the autoplayer plays it once more with the pace controls (--autoplay-pace:
# the fast mode at 8x, waves called early, target priorities). Runs go side by side, up to
# --jobs at a time; each run has a working folder of its own, so no run sees another's
# saves. The program's state dump at exit is read with jq.
#
#   tools/balance/balance.sh [--bin FILE] [--data DIR] [--jobs N] [--missions "0 1 ..."]
#                            [--difficulties "0 1 2"] [--out FILE] [--readme FILE] [--check]
#
# --out FILE     the Markdown file whose table (between the balance-table marks) is rewritten;
#                a file without the marks gets them appended.
# --readme FILE  also rewrite the line starting "Balance:" in FILE with the headline.
# --results DIR  keep each run's result line in DIR, and play only the runs DIR has no line
#                for (a report stopped half-way goes on where it stopped).
# --check        exit 1 when a run breaks a balance rule.
#
# The balance rules (a run that breaks one is named on standard error): the autoplayer wins
# every mission on Easy and Normal, and missions 0-4 on Hard too; the lives left fall from
# Easy to Normal to Hard; the run that builds nothing never wins. The paced runs are shown
# beside them and bound by no rule.
#
# The table also shows the pace of each run: the game minutes a wave, the most walkers on
# the road at once in the mission's last five waves, and the money left unspent at the end;
# the headline counts the Normal runs that keep to 1.3 minutes a wave, 25 walkers and 15%.
#
# Exit status: 0, 1 for a broken rule with --check, 2 for bad arguments or a missing tool.
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

bin="$root/build/brinkhold"
data=""
jobs=$(nproc 2>/dev/null || echo 2)
missions="$(seq 0 19) $(seq 50 59)"
difficulties="0 1 2"
out="$root/docs/balance.md"
readme=""
keep=""
check=0
# A run that has not ended after this many seconds of wall time is stopped and reported.
run_limit=${BALANCE_RUN_SECONDS:-1800}

usage() { sed -n '2,31p' "$0" | sed 's/^# \{0,1\}//'; }

one_run=""
while [ $# -gt 0 ]; do
    case "$1" in
    --bin) bin=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --missions) missions=$2; shift 2 ;;
    --difficulties) difficulties=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --readme) readme=$2; shift 2 ;;
    --results) keep=$2; shift 2 ;;
    --check) check=1; shift ;;
    --one) one_run=$2; shift 2 ;;  # internal: one run "MISSION DIFFICULTY MODE RESULTDIR"
    -h | --help) usage; exit 0 ;;
    *) echo "balance: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
    esac
done

# Each run plays in a folder of its own: paths given relative to here are made whole.
case "$bin" in /*) ;; */*) bin="$PWD/$bin" ;; esac
case "$data" in /* | '') ;; *) data="$PWD/$data" ;; esac

# Money spent, when the player does not report it: what the towers standing at the end cost
# to build and upgrade to their level (the autoplayer never sells). The build price and the
# four upgrade prices of the twelve tower classes, as in the world's tower table.
tower_prices='[[60,80,100,150,300],[60,100,200,250,400],[100,150,220,350,400],
  [100,150,250,300,450],[110,250,350,450,550],[180,250,350,450,600],[90,100,150,250,450],
  [150,200,250,300,450],[150,200,300,400,550],[150,200,300,400,550],[180,250,350,400,600],
  [200,250,350,450,600]]'

# ---- One run: plays, then prints one tab-separated line into RESULTDIR. -------------------
# Fields: mission difficulty mode won lastWave waveCount lives moneySpent gameSeconds
#         gameMinutes minutesPerWave peakLastFive unspentPercent calledEarly wallSeconds note
# (gameMinutes: the play counted at normal speed, minutesPerWave the same over the waves
# played; peakLastFive: the most walkers on the road at once in the mission's last five
# waves; unspentPercent: the money held at the end as a share of all the money the mission
# brought, the starting money included; calledEarly: waves called early, pace runs)
if [ -n "$one_run" ]; then
    read -r m d mode results <<<"$one_run"
    work="$results/run-$m-$d-$mode"
    rm -rf "$work" && mkdir -p "$work"
    args=(--mission "$m" --difficulty "$d" --headless --until-end --dump-at-exit "$work/end.json")
    [ "$mode" = auto ] && args+=(--autoplay)
    [ "$mode" = pace ] && args+=(--autoplay-pace)
    [ -n "$data" ] && args=(--data "$data" "${args[@]}")
    start=$(date +%s.%N)
    (cd "$work" && SDL_AUDIODRIVER=dummy BRINKHOLD_NO_DIALOGS=1 \
        timeout "$run_limit" "$bin" "${args[@]}" >"$work/out.txt" 2>&1)
    status=$?
    wall=$(echo "$start $(date +%s.%N)" | awk '{ printf "%.1f", $2 - $1 }')
    note=""
    [ "$status" -ne 0 ] && note="exit $status"
    [ "$status" -eq 124 ] && note="stopped after ${run_limit} s"
    if [ -s "$work/end.json" ] && line=$(jq -r --arg mode "$mode" --argjson prices "$tower_prices" '
            [ .mission, .difficulty, $mode,
              (if .flags.levelWon == 1 and .lives >= 1 then "won"
               elif .flags.gameOver == 1 or .lives < 1 then "lost" else "unfinished" end),
              .wave, .waveCount, .lives,
              (if $mode == "idle" then 0 else (.autoplay.moneySpent // ([.sites[]? | select(.built == 1)
                  | $prices[.kind][0:(.level + 1)] | add] | add // 0)) end),
              (if .gameTime == null then "?" else (.gameTime * 10 | round / 10) end),
              (if .playedSeconds == null then "?" else (.playedSeconds / 6 | round / 10) end),
              (if .playedSeconds == null or (.wave // 0) < 1 then "?"
               else (.playedSeconds / 60 / .wave * 100 | round / 100) end),
              (.tally.peakWalkersLastFive // "?"),
              (if (.tally.moneyEarned // 0) <= 0 then "?"
               else (.money / .tally.moneyEarned * 100 | round) end)
            ] | map(tostring) | join("\t")' "$work/end.json" 2>/dev/null); then
        called="-"
        if [ "$mode" = pace ]; then
            called=$(sed -n 's/.*, \([0-9]*\) waves called early.*/\1/p' "$work/out.txt" | tail -n 1)
            [ -z "$called" ] && called="?"
        fi
        line="$line"$'\t'"$called"
        # the last life lost as the last wave cleared: the Game Over box takes the OK, no unlock
        if [ -z "$note" ] && jq -e '.flags.levelWon == 1 and .lives < 1' "$work/end.json" >/dev/null 2>&1; then
            note="lives ran out as the last wave cleared"
        fi
        printf '%s\t%s\t%s\n' "$line" "$wall" "$note" >"$results/$m-$d-$mode.tsv"
    else
        [ -z "$note" ] && note="no state dump"
        printf '%s\t%s\t%s\t?\t?\t?\t?\t?\t?\t?\t?\t?\t?\t?\t%s\t%s\n' "$m" "$d" "$mode" "$wall" "$note" >"$results/$m-$d-$mode.tsv"
    fi
    exit 0
fi

# ---- The whole report. -------------------------------------------------------------------
command -v jq >/dev/null || { echo "balance: jq is needed (apt-get install jq)" >&2; exit 2; }
[ -x "$bin" ] || { echo "balance: no program at $bin (build it first)" >&2; exit 2; }
for opt in --headless --until-end --dump-at-exit --autoplay --autoplay-pace; do
    "$bin" --help 2>&1 | grep -q -- "$opt" ||
        { echo "balance: $bin has no $opt option" >&2; exit 2; }
done
case "$jobs" in '' | *[!0-9]* | 0) echo "balance: --jobs wants a positive number" >&2; exit 2 ;; esac

if [ -n "$keep" ]; then
    mkdir -p "$keep" || exit 2
    results=$(cd "$keep" && pwd)
else
    results=$(mktemp -d "${TMPDIR:-/tmp}/balance.XXXXXX")
    trap 'rm -rf "$results"' EXIT
fi

pace=0
for d in $difficulties; do [ "$d" = 1 ] && pace=1; done
for m in $missions; do
    for d in $difficulties; do echo "$m $d auto"; done
    echo "$m 0 idle"
    [ "$pace" = 1 ] && echo "$m 1 pace"
done | while read -r m d mode; do
    # with --results, a run already there is not played again
    [ -s "$results/$m-$d-$mode.tsv" ] || echo "$m $d $mode $results"
done | xargs -P "$jobs" -I{} "$0" --bin "$bin" ${data:+--data "$data"} --one "{}"

# Results in mission order: the autoplayer's runs by difficulty, then the idle run.
table=$(for m in $missions; do for d in $difficulties; do cat "$results/$m-$d-auto.tsv"; done
        cat "$results/$m-0-idle.tsv"; [ "$pace" = 1 ] && cat "$results/$m-1-pace.tsv"; done 2>/dev/null |
        sort -t$'\t' -k1,1n -k3,3 -k2,2n)

names=("Easy" "Normal" "Hard")
summary=$(awk -F'\t' '
    $3 == "auto" { runs[$2]++; if ($4 == "won") wins[$2]++ }
    $3 == "auto" && $2 == 1 {
        if ($11 != "?" && $11 + 0 <= 1.3) short++
        if ($12 != "?" && $12 + 0 >= 25) crowded++
        if ($13 != "?" && $13 + 0 <= 15) tight++
    }
    $3 == "idle" { idle++; if ($4 == "won") idleWins++ }
    END {
        e = wins[0] + 0; n = wins[1] + 0; h = wins[2] + 0
        printf "Autoplayer wins %d/%d Easy+Normal runs and %d/%d Hard runs; the run that builds nothing wins %d/%d.",
               e + n, runs[0] + runs[1], h, runs[2] + 0, idleWins + 0, idle + 0
        if (runs[1] > 0)
            printf " On Normal, %d/%d missions take at most 1.3 game minutes a wave, %d/%d put 25 walkers on the road at once in their last five waves, %d/%d end with at most 15%% of their money unspent.",
                   short, runs[1], crowded, runs[1], tight, runs[1]
    }' <<<"$table")

{
    echo "<!-- balance-table: written by make balance -->"
    echo
    echo "$summary"
    echo
    echo "| Mission | Difficulty | Player | Result | Last wave | Lives left | Money spent | Game time (s) | Game minutes at 1x | Minutes a wave | Peak walkers, last 5 waves | Unspent % | Called early | Wall time (s) | Note |"
    echo "|---:|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|"
    while IFS=$'\t' read -r m d mode won wave count lives spent game minutes perwave peak unspent called wall note; do
        player="autoplayer"; [ "$mode" = idle ] && player="builds nothing"; [ "$mode" = pace ] && player="autoplayer, pace"
        dn=${names[$d]:-$d}
        echo "| $m | $dn | $player | $won | $wave/$count | $lives | $spent | $game | $minutes | $perwave | $peak | $unspent | $called | $wall | $note |"
    done <<<"$table"
    echo
    echo "<!-- end balance-table -->"
} >"$results/table.md"

mkdir -p "$(dirname "$out")"
if [ -f "$out" ] && grep -q '^<!-- balance-table' "$out"; then
    awk -v tablefile="$results/table.md" '
        /^<!-- balance-table/ { while ((getline l < tablefile) > 0) print l; skip = 1; next }
        /^<!-- end balance-table/ { skip = 0; next }
        !skip' "$out" >"$results/out.md" && cat "$results/out.md" >"$out"
else
    { [ -s "$out" ] && echo; cat "$results/table.md"; } >>"$out"
fi
echo "$summary"
echo "balance: table written to $out"

if [ -n "$readme" ] && [ -f "$readme" ]; then
    sed -i "s|^Balance: .*|Balance: ${summary//|/\\|} See docs/balance.md.|" "$readme"
fi

awk -F'\t' '
    function bad(msg) { print "balance: mission " $1 ": " msg > "/dev/stderr"; broken = 1 }
    $3 == "idle" && $4 == "won" { bad("won by the run that builds nothing") }
    $3 == "auto" {
        if ($4 != "won" && ($2 < 2 || $1 <= 4)) bad("lost by the autoplayer on difficulty " $2 " (" $4 ", wave " $5 ")")
        lives[$1, $2] = $7; has[$1, $2] = 1; ms[$1] = 1
    }
    END {
        for (m in ms)
            for (d = 1; d <= 2; d++)
                if (has[m, d - 1] && has[m, d] && lives[m, d] + 0 >= lives[m, d - 1] + 0 && lives[m, d - 1] + 0 > 0)
                    { $1 = m; bad("lives left do not fall from difficulty " d - 1 " (" lives[m, d - 1] ") to " d " (" lives[m, d] ")") }
        exit broken
    }' <<<"$table"
rules=$?
[ "$rules" -eq 0 ] && echo "balance: every run keeps the balance rules"
[ "$check" -eq 1 ] && [ "$rules" -ne 0 ] && exit 1
exit 0
