#!/usr/bin/env bash
# Start-up and memory figures of the game window under a virtual display:
# the time from exec to the window mapped on the screen, against an empty
# Qt Widgets window measured in the same run, and the resident memory once
# the menu is up. Needs xvfb and xdotool; run after building build-wbench:
#   cmake -S . -B build-wbench -DCMAKE_BUILD_TYPE=Release -DRUZADUVO_BENCH=ON -DRUZADUVO_TESTS=OFF
#   cmake --build build-wbench -j2 --target ruzaduvo empty_window && bench/startup.sh [build-wbench] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-wbench}
runs=${2:-7}
display=:77
Xvfb $display -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
sleep 1
home=$(mktemp -d)/Ruzaduvo

# Milliseconds from exec to the window named $2 being mapped.
time_to_map() {
  local program=$1 name=$2
  shift 2
  local start end pid
  start=$(date +%s%N)
  "$program" "$@" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync polls only twice a second: poll faster here.
  until xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

"$build/app/ruzaduvo" --home "$home" --version >/dev/null
game=(); empty=()
for _ in $(seq "$runs"); do
  empty+=("$(time_to_map "$build/bench/empty_window" EmptyWindow)")
  game+=("$(time_to_map "$build/app/ruzaduvo" Ruzaduvo --home "$home")")
done
echo "empty Qt window mapped: median $(printf '%s\n' "${empty[@]}" | median) ms (${empty[*]})"
echo "ruzaduvo title mapped:  median $(printf '%s\n' "${game[@]}" | median) ms (${game[*]})"

# Resident memory with the menu up.
"$build/app/ruzaduvo" --home "$home" >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Ruzaduvo$' | head -1)
sleep 1.5
xdotool mousemove --window "$window" 300 300 click 1
sleep 2
echo "resident memory at the menu: $(awk '/VmRSS/ {print $2 / 1024 " MB"}' /proc/$pid/status)"
kill $pid; wait $pid 2>/dev/null || true
rm -rf "$(dirname "$home")"
