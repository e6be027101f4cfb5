#!/usr/bin/env bash
# A stand-in for the game in the balance script's test: it takes the game's options and
# writes a state dump at exit whose ending is chosen by mission, difficulty and player:
#   mission 1: the run that builds nothing wins;
#   mission 2: the lives left rise from Easy (10) to Normal (12), and on Hard the last life
#              runs out as the last wave clears (the win flag up with no lives left);
#   mission 3: the program dies without a dump;
#   otherwise the autoplayer wins with 20, 15 and 5 lives and the idle run loses at wave 5.
# On Hard the player reports no money spent: the towers standing tell it (290).
# --autoplay-pace plays as --autoplay and says it called 7 waves early; every run has played
# 50 minutes at normal speed, ends with 50 of the 1000 it was paid (5%) and had 30 walkers on
# the road at once in its last five waves (mission 2: 12).
if [ "${1:-}" = --help ]; then
    echo "usage: fake [--mission N] [--difficulty D] [--headless] [--until-end] [--autoplay] [--autoplay-pace] [--dump-at-exit FILE]"
    exit 0
fi
mission=-1 difficulty=0 auto=0 pace=0 dump=""
while [ $# -gt 0 ]; do
    case "$1" in
    --mission) mission=$2; shift 2 ;;
    --difficulty) difficulty=$2; shift 2 ;;
    --dump-at-exit) dump=$2; shift 2 ;;
    --autoplay) auto=1; shift ;;
    --autoplay-pace) auto=1 pace=1; shift ;;
    --data) shift 2 ;;
    --headless | --until-end) shift ;;
    *) echo "fake: unknown option $1" >&2; exit 2 ;;
    esac
done
# Each run has a working folder of its own: a save left by another run would show here.
[ -e savetowerdata ] && { echo "fake: another run's save" >&2; exit 3; }
echo "$mission $difficulty" >savetowerdata
[ "$mission" = 3 ] && exit 139
lives=(20 15 5)
won=$auto wave=20 left=${lives[$difficulty]} spent=$((1000 + 100 * difficulty))
[ "$mission" = 2 ] && [ "$difficulty" = 1 ] && left=12
[ "$mission" = 2 ] && [ "$difficulty" = 0 ] && left=10
[ "$mission" = 2 ] && [ "$difficulty" = 2 ] && left=0
if [ "$auto" = 0 ]; then
    spent=0
    if [ "$mission" = 1 ]; then won=1 left=3; else wave=5 left=0; fi
fi
cat >"$dump" <<JSON
{"screenState":6,"mission":$mission,"wave":$wave,"waveCount":20,"difficulty":$difficulty,"money":50,
 "tally":{"moneyEarned":1000,"peakWalkersLastFive":$([ "$mission" = 2 ] && echo 12 || echo 30)},
 "lives":$left,"gameTime":812.349,"playedSeconds":3000.02,"flags":{"levelWon":$won,"gameOver":$((1 - won))},
 "sites":[{"built":1,"kind":0,"level":1},{"built":1,"kind":9,"level":0},{"built":0,"kind":3,"level":0}],
 "autoplay":{$([ "$difficulty" = 2 ] || echo "\"moneySpent\":$spent")}}
JSON
[ "$pace" = 1 ] && echo "autoplay: mission $mission, difficulty $difficulty: won, 7 waves called early, 50.0 game minutes at normal speed" >&2
exit 0
