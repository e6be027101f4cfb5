#!/bin/bash
# Checks the game's Debian package the way a player's machine meets it. As root, on Debian 12:
#   tools/package/check.sh brinkhold_<version>_<arch>.deb
#
#  1. desktop-file-validate and appstreamcli validate pass on its menu entry and metainfo;
#  2. lintian reports no error;
#  3. `apt-get install ./brinkhold_*.deb` installs it with its dependencies;
#  4. a new normal user runs `brinkhold --headless --mission 0 --frames 600` from PATH: it ends
#     well, makes its save folder in that user's home and writes nothing anywhere else (nothing
#     of the user's outside the home, the installed files as installed);
#  5. `apt-get remove brinkhold` leaves none of the package's files or folders behind.
# The user is removed again at the end. A system that has the game installed already is left
# alone. Needs lintian, desktop-file-utils and appstream (installed when missing).
set -euo pipefail

[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "check: run as root (it installs the package and adds a user)" >&2; exit 2; }
if dpkg-query -W -f='${Status}' brinkhold 2>/dev/null | grep -q ' installed'; then
    echo "check: brinkhold is installed on this machine already; remove it first" >&2
    exit 2
fi

export DEBIAN_FRONTEND=noninteractive
apt_install() { apt-get install -y -q "$@" || { apt-get update -q && apt-get install -y -q "$@"; }; }
need=""
for tool in lintian:lintian desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    command -v "${tool%%:*}" > /dev/null || need="$need ${tool#*:}"
done
[ -z "$need" ] || apt_install --no-install-recommends $need

work=$(mktemp -d)
chmod 755 "$work"  # apt reads the package as its own user
user=bhcheck$$
cleanup() {
    id "$user" > /dev/null 2>&1 && userdel -r "$user" > /dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
step() { echo; echo "== $(date -u +%T) $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb=$work/$(basename "$1")
cp "$1" "$deb"
chmod 644 "$deb"

step "menu entry and metainfo"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/brinkhold.desktop" || fail "desktop-file-validate"
for m in "$work"/tree/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net "$m" || fail "appstreamcli validate $(basename "$m")"
done

step "lintian"
lintian --fail-on error --info "$deb" || fail "lintian reports errors"

step "apt-get install"
apt_install "$deb" || { fail "the package does not install"; exit 1; }
dpkg-query -L brinkhold | sort > "$work/files"

step "a normal user plays 600 frames"
useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
# what the new user owns before the game runs (its home and mail), to compare after
# (files of other processes that vanish during the search are no error)
owned() { (find / /tmp /var/tmp /dev/shm /run -xdev -user "$user" 2> /dev/null || true) | sort; }
owned > "$work/owned-before"
runuser -l "$user" -c 'command -v brinkhold && brinkhold --headless --mission 0 --frames 600' ||
    fail "brinkhold did not end well"
[ -d "$home/.local/share/brinkhold" ] || fail "no save folder $home/.local/share/brinkhold"
owned > "$work/owned-after"
outside=$(comm -13 "$work/owned-before" "$work/owned-after" | grep -v "^$home/" || true)
[ -z "$outside" ] || fail "the game wrote outside the player's home: $outside"
echo "written below $home:"
comm -13 "$work/owned-before" "$work/owned-after" | sed 's/^/  /'
# the installed files are as the package put them
dpkg --verify brinkhold || fail "installed files changed"
for d in /usr/share/games/brinkhold /usr/games; do
    extra=$(find "$d" -newer "$work/files" 2> /dev/null || true)
    [ -z "$extra" ] || fail "new in $d: $extra"
done

step "apt-get remove"
apt-get remove -y -q brinkhold || fail "apt-get remove"
# its files are gone, and so is every folder of its own (shared folders stay to their owners)
left=""
while read -r f; do
    if [ "$f" = /. ]; then
        continue
    elif [ -d "$f" ]; then
        dpkg-query -S "$f" > /dev/null 2>&1 || left="$left $f"
    elif [ -e "$f" ] || [ -L "$f" ]; then
        left="$left $f"
    fi
done < "$work/files"
[ -z "$left" ] || fail "left behind:$left"
status=$(dpkg-query -W -f='${Status}' brinkhold 2> /dev/null || true)
case "$status" in "" | *not-installed) ;; *) fail "dpkg still holds the package: $status" ;; esac

echo
if [ "$failures" -eq 0 ]; then
    echo "package check: all passed"
else
    echo "package check: $failures failed"
    exit 1
fi
