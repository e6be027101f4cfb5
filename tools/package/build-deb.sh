#!/bin/bash
# Builds the game's Debian package from a build folder:
#   tools/package/build-deb.sh BUILD [OUTDIR]
# writes OUTDIR/brinkhold_<version>_<arch>.deb (OUTDIR defaults to BUILD) and prints its path.
# The build's install rules lay the files out under /usr; the package depends on exactly the
# runtime libraries the program links (dpkg-shlibdeps), nothing the build alone needs.
set -euo pipefail

build=$(realpath "$1")
out=$(realpath "${2:-$1}")
src=$(cd "$(dirname "$0")/../.." && pwd)
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "build-deb: $build is not a configured build folder" >&2; exit 2; }
setting() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }

version=$(setting CMAKE_PROJECT_VERSION)
maintainer=$(setting BRINKHOLD_MAINTAINER)
homepage=$(setting BRINKHOLD_HOMEPAGE)
license=$(setting BRINKHOLD_LICENSE)
bindir=$(setting BRINKHOLD_INSTALL_BINDIR)
arch=$(dpkg --print-architecture)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/debian/brinkhold
umask 022
DESTDIR=$root cmake --install "$build" --prefix /usr > "$stage/install.log" ||
    { cat "$stage/install.log" >&2; exit 1; }
program=$root/usr/$bindir/brinkhold
# stripped as Debian strips its programs: no compiler notes either
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$program"

fill() {  # a template of packaging/ with the package's values in place of its @NAME@s
    BH_VERSION=$version BH_MAINTAINER=$maintainer BH_HOMEPAGE=$homepage BH_LICENSE=$license \
    BH_ARCH=$arch BH_SIZE=${size:-} BH_DEPENDS=${depends:-} \
        perl -pe 's/\@([A-Z]+)\@/$ENV{"BH_$1"}/g' "$src/packaging/$1"
}

# Debian's documentation: the copyright file, a compressed changelog and manual page.
doc=$root/usr/share/doc/brinkhold
mkdir -p "$doc"
fill copyright.in > "$doc/copyright"
fill changelog.in | gzip -9n > "$doc/changelog.gz"
gzip -9n "$root/usr/share/man/man6/brinkhold.6"

find "$root" -type d -exec chmod 755 {} +
find "$root" -type f -exec chmod 644 {} +
chmod 755 "$program"

# The dependencies, from the libraries the program links, and the OpenGL library SDL opens
# while it runs (so no link shows it).
printf 'Source: brinkhold\n\nPackage: brinkhold\nArchitecture: any\n' > "$stage/debian/control"
depends=$(cd "$stage" && dpkg-shlibdeps -O "debian/brinkhold/usr/$bindir/brinkhold" | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "build-deb: no dependencies found for the program" >&2; exit 1; }
depends="$depends, libgl1"
size=$(du -sk --apparent-size "$root" | cut -f1)

mkdir -p "$root/DEBIAN"
fill control.in > "$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb=$out/brinkhold_${version}_${arch}.deb
mkdir -p "$out"
# gzip: the art and music are compressed already, and xz would take minutes over them for
# nothing
dpkg-deb --root-owner-group -Zgzip -z6 --build "$root" "$deb" > /dev/null
echo "$deb"
