#!/bin/bash
# The manual page and the README name every option the program's help lists, and the manual
# page formats without a warning.
# Usage: DocsTest.sh PROGRAM MANPAGE README
set -u
program=$1 manpage=$2 readme=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "no options in the help"
# the page as read: troff's escaped minus signs and font changes taken out
page=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$manpage")
for o in $options; do
    grep -qE -- "(^|[^a-z-])$o([^a-z-]|$)" <<< "$page" || fail "the manual page does not name $o"
    grep -qE -- "(^|[^a-z-])$o([^a-z-]|$)" "$readme" || fail "the README does not name $o"
done

if command -v man > /dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "the manual page formats with warnings: $warnings"
else
    echo "man is not installed: formatting not checked"
fi
[ "$failures" -eq 0 ] || exit 1
echo "$(wc -w <<< "$options") options documented"
