#!/bin/bash
# The menu entry and the AppStream metainfo, as installed, pass their validators.
# Usage: ValidateTest.sh BUILD (exit 77, skipped, without desktop-file-validate or appstreamcli)
set -u
build=$1
for tool in desktop-file-validate appstreamcli; do
    command -v $tool > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work cmake --install "$build" --prefix /usr --component desktop > "$work/log" 2>&1 ||
    { cat "$work/log"; echo "FAIL: install"; exit 1; }
failures=0
desktop-file-validate "$work/usr/share/applications/brinkhold.desktop" || failures=$((failures + 1))
metainfo=("$work"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || { echo "FAIL: no metainfo installed"; exit 1; }
appstreamcli validate --no-net "${metainfo[@]}" || failures=$((failures + 1))
[ "$failures" -eq 0 ]
