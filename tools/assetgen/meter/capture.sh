#!/bin/sh
# Captures what the game plays, through SDL's disk audio driver, and measures it with
# mixmeter: the whole mix, then the effects alone (music at 0 %) and the music alone
# (effects at 0 %) of the same run repeated, for the effects-to-music balance.
#
#   tools/assetgen/meter/capture.sh BUILD OUT GAME-OPTIONS...
#   e.g. tools/assetgen/meter/capture.sh build /tmp/cap --mission 0 --difficulty 1 --autoplay --frames 3600
#
# The window is small (the picture does not matter here) so the game keeps its frame rate.
# Needs a display (run under xvfb-run) and BUILD/tools/assetgen/mixmeter (cmake --build
# BUILD --target mixmeter). Writes OUT/mix.raw, OUT/effects.raw and OUT/music.raw (16-bit
# stereo at 44.1 kHz); the player's own saves and settings are never touched.
set -eu
build=$1
out=$2
shift 2
mkdir -p "$out"
for take in mix:100:100 effects:0:100 music:100:0; do
    name=${take%%:*}
    levels=${take#*:}
    saves=$(mktemp -d)
    printf 'music %s\neffects %s\n' "${levels%%:*}" "${levels#*:}" >"$saves/settings"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$name.raw" BRINKHOLD_NO_DIALOGS=1 \
        "$build/brinkhold" --windowed --window-size 320x240 --save-dir "$saves" "$@" 2>"$out/$name.log" || true
    rm -rf "$saves"
done
"$build/tools/assetgen/mixmeter" "$out/mix.raw" "$out/effects.raw" "$out/music.raw"
"$build/tools/assetgen/mixmeter" --stems "$out/effects.raw" "$out/music.raw"
