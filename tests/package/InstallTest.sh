#!/bin/bash
# The install: put into a fresh prefix and then moved elsewhere, the program runs from its new
# place. It finds its data relative to itself and keeps the player's files in its save folder
# ($XDG_DATA_HOME/brinkhold, else ~/.local/share/brinkhold, made on the first start; --save-dir
# overrides it and a bad one is refused by name), writing nothing beside itself and nothing in
# the folder it was started in but the file its command line names there. Started from its
# build folder it keeps the player's files in the folder it was started in, as it always has.
# Usage: InstallTest.sh BUILD DATA
set -u
build=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$work/stage cmake --install "$build" --prefix /opt/bh > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: install"; exit 1; }
mv "$work/stage/opt/bh" "$work/moved"
prefix=$work/moved
for f in games/brinkhold share/games/brinkhold/z4.xml share/applications/brinkhold.desktop \
    share/man/man6/brinkhold.6 share/doc/brinkhold/README.md \
    share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/brinkhold.png; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
compgen -G "$prefix/share/metainfo/*.metainfo.xml" > /dev/null || fail "no metainfo installed"
[ ! -e "$prefix/share/games/brinkhold/.stamp" ] || fail "the generator's stamp is installed"
grep -qx 'Exec=/opt/bh/games/brinkhold' "$prefix/share/applications/brinkhold.desktop" ||
    fail "the menu entry does not start /opt/bh/games/brinkhold"

listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
listing "$prefix" > "$work/installed"

# play DIR [NAME=VALUE...] PROGRAM [OPTIONS...]: a short game started in DIR, with only the
# environment given (HOME is $work/home), whose first wave begins and is saved
play() {
    local dir=$1
    shift
    (cd "$dir" && env -u BRINKHOLD_DATA -u XDG_DATA_HOME HOME="$work/home" BRINKHOLD_NO_DIALOGS=1 \
        SDL_AUDIODRIVER=dummy "$@" --headless --mission 0 --autoplay --frames 5000 2>&1)
}
game=$prefix/games/brinkhold
mkdir -p "$work/home" "$work/start"
# expect_saved FOLDER WHAT: the game saved in FOLDER and nowhere else in the home
expect_saved() {
    [ -s "$1/savetowerdata" ] || fail "$2: no game saved in $1"
    local others
    others=$(find "$work/home" "$work/start" -name savetowerdata ! -path "$1/*")
    [ -z "$others" ] || fail "$2: saved elsewhere too: $others"
}

out=$(play "$work/start" "$game" --dump-at-exit d.json) || fail "installed run: $out"
expect_saved "$work/home/.local/share/brinkhold" "installed, by default"
others=$(find "$work/home" -mindepth 1 ! -path "$work/home/.local" ! -path "$work/home/.local/share" \
    ! -path "$work/home/.local/share/brinkhold*")
[ -z "$others" ] || fail "written in the home beside the save folder: $others"
[ "$(ls -A "$work/start")" = "d.json" ] ||
    fail "the folder it was started in holds '$(ls -A "$work/start")', not just the dump it was asked for"
rm -rf "$work/home/.local" "$work/start/d.json"

out=$(play "$work/start" XDG_DATA_HOME="$work/xdg" "$game") || fail "run with XDG_DATA_HOME: $out"
expect_saved "$work/xdg/brinkhold" "installed, with XDG_DATA_HOME"

out=$(play "$work/start" XDG_DATA_HOME="$work/xdg" "$game" --save-dir "$work/home/mine/saves") ||
    fail "run with --save-dir: $out"
expect_saved "$work/home/mine/saves" "installed, with --save-dir"
rm -rf "$work/xdg" "$work/home/mine"

# A save folder that cannot be used ends the run at once, naming it: 2 when given, 1 when it
# comes from the environment.
touch "$work/afile"
refused() {  # refused DIR MESSAGE: --save-dir DIR is refused at once, saying MESSAGE
    local out status
    out=$(play "$work/start" "$game" --save-dir "$1")
    status=$?
    [ "$status" = 2 ] && grep -qF -- "$2" <<< "$out" || fail "--save-dir $1: exit $status, said: $out"
}
refused "$work/afile" "--save-dir: '$work/afile' is not a folder"
out=$(play "$work/start" HOME="$work/afile" "$game")
status=$?
[ "$status" = 1 ] && grep -qF "'$work/afile/.local/share/brinkhold'" <<< "$out" ||
    fail "a home that is a file: exit $status, said: $out"
[ -z "$(ls -A "$work/start")" ] || fail "refused runs left '$(ls -A "$work/start")' where they were started"

listing "$prefix" > "$work/after"
diff "$work/installed" "$work/after" > /dev/null || fail "the install changed: $(diff "$work/installed" "$work/after")"

# From its build folder the program keeps the player's files where it was started.
mkdir -p "$work/fromBuild"
out=$(play "$work/fromBuild" BRINKHOLD_DATA="$data" "$build/brinkhold") || fail "build folder run: $out"
expect_saved "$work/fromBuild" "from the build folder"
[ -z "$(ls -A "$work/home")" ] || fail "the build folder run wrote in the home: $(ls -A "$work/home")"

[ "$failures" -eq 0 ]
