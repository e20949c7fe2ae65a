#!/usr/bin/env bash
# Screenshots of the real game window under a virtual display, for the
# desktop's software centres (the metainfo names them): title.png, table.png
# (a deal of a demo game) and menu.png, each 760 x 500.
#   scripts/screenshots.sh [OUT_DIR [PROGRAM]]
# OUT_DIR defaults to build/screenshots, PROGRAM to build/app/ruzaduvo (give
# /usr/games/ruzaduvo for the installed game). Needs xvfb, xauth, x11-utils
# and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail

# Waits for the window, lets it run SECONDS more and takes its picture.
shoot() {
  local file=$1 seconds=$2 pid=$3
  until xwininfo -name Ruzaduvo >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "screenshots: the game ended before $file" >&2; return 1; }
    sleep 0.1
  done
  sleep "$seconds"
  import -window "$(xwininfo -name Ruzaduvo | awk '/Window id:/ {print $4}')" "$file"
}

# Runs the game with the given options until it has been photographed.
photograph() {
  local file=$1 seconds=$2
  shift 2
  "$program" --home "$home" --services http://127.0.0.1:9 "$@" >>"$out/game.log" 2>&1 &
  local pid=$!
  shoot "$out/$file" "$seconds" "$pid"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

if [ "${1:-}" = --inside-display ]; then
  out=$2 program=$3 home=$4
  photograph title.png 1.5
  photograph table.png 3 --demo 1     # the play of the first deal
  photograph menu.png 3 --chat-watch  # goes to the menu by itself and waits there
  exit 0
fi

cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
program=$(realpath -m "${2:-build/app/ruzaduvo}")
for tool in xvfb-run xauth xwininfo import; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "screenshots: no program at $program (scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$out/game.log"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$PWD/scripts/screenshots.sh" --inside-display "$out" "$program" \
  "$work/Ruzaduvo"
rm -f "$out/game.log"
echo "screenshots: $out/title.png $out/table.png $out/menu.png"
