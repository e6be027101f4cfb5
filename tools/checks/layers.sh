#!/bin/sh
# Checks the include layers of src/: every folder may include only folders of a lower layer
# (or itself), so no two folders include each other, directly or around a circle.
# Run from anywhere:  tools/checks/layers.sh   (exit status 0 when the layers hold)
#
# The layers, lowest first. A folder of src/ missing from this list is an error: place a new
# folder here, in the layer it belongs to.
LAYERS="
platform
diag
audio
objects
graphics
levels
game/state
game/effects
game/enemies
game/projectiles
game/towers
game/waves
save
game
app
screens
app/autoplay
.
"
set -eu
cd "$(dirname "$0")/../../src"

# One line per folder-level include edge: "including-folder included-folder" (a file directly
# in src/ counts as folder ".", the program's entry point above everything).
edges=$(grep -rHo '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z][^"]*/[^"]*"' --include='*.h' --include='*.cpp' . \
    | sed -E 's#^\./##; s#^([^:]*):[[:space:]]*\#[[:space:]]*include[[:space:]]*"([^"]*)/[^/"]*"$#\1 \2#' \
    | sed -E 's#^([^ ]*)/[^/ ]* #\1 #; s#^[^/ ]+\.(h|cpp) #. #' \
    | awk '$1 != $2' | sort -u)

rank() {
    printf '%s\n' "$LAYERS" | awk -v f="$1" 'NF && $1 == f { print NR; found = 1 } END { if (!found) print -1 }'
}

status=0
for folder in $(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed -E 's#^\./##; s#/[^/]*$##; s#^[^/]*\.(h|cpp)$#.#' | sort -u); do
    if [ "$(rank "$folder")" -lt 0 ]; then
        echo "layers: folder src/$folder is not in the list of layers (tools/checks/layers.sh)"
        status=1
    fi
done

printf '%s\n' "$edges" | while read -r from to; do
    [ -n "$from" ] || continue
    rf=$(rank "$from")
    rt=$(rank "$to")
    [ "$rf" -ge 0 ] || continue
    if [ "$rt" -lt 0 ]; then
        echo "layers: src/$from includes src/$to, which is not a folder of src/"
        exit 1
    fi
    if [ "$rt" -ge "$rf" ]; then
        echo "layers: src/$from includes the higher (or equal) layer src/$to:"
        (cd "${from}" 2>/dev/null && grep -Hn "#[[:space:]]*include[[:space:]]*\"$to/[^/\"]*\"" --include='*.h' --include='*.cpp' -r --exclude-dir='*' . 2>/dev/null \
            || grep -Hn "#[[:space:]]*include[[:space:]]*\"$to/[^/\"]*\"" ./*.h ./*.cpp 2>/dev/null) | sed "s#^\./#    src/$from/#"
        exit 1
    fi
done || status=1

# A circle would also be caught above; tsort names it for the reader.
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>/tmp/layers-tsort.$$; then
    echo "layers: include circle between folders:"
    sed 's/^/    /' /tmp/layers-tsort.$$
    status=1
fi
rm -f /tmp/layers-tsort.$$

[ "$status" -eq 0 ] && echo "layers: $(printf '%s\n' "$edges" | grep -c .) folder include edges, all downward, no circle"
exit "$status"
