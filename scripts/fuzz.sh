#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and
# undefined-behaviour sanitizers (into build-fuzz/), then fuzzes each target
# for SECONDS (default 60) or FUZZ_RUNS executions (default 10 million),
# whichever comes first, one after the other at the lowest priority.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets as in fuzz/corpus/)
# New inputs go to build-fuzz/fuzz-work/<target>/corpus, crashes to
# build-fuzz/fuzz-work/<target>/crashes; fuzz/corpus/ is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUZADUVO_FUZZ=ON \
  -DRUZADUVO_TESTS=OFF -DRUZADUVO_FOLDERS="common;words;engine;settings;records;online;server;lan;assets" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target ruzaduvo_fuzz_targets >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

root=$PWD
for name in "${targets[@]}"; do
  binary=$root/build-fuzz/fuzz/${name}_fuzz
  [ -x "$binary" ] || { echo "$name: not built"; continue; }
  work=$root/build-fuzz/fuzz-work/$name
  mkdir -p "$work/corpus" "$work/crashes"
  options=(-max_total_time="$seconds" -runs="${FUZZ_RUNS:-10000000}" -jobs=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/crashes/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
  rm -f "$work/fuzz-0.log"
  (cd "$work" && nice -n 19 "$binary" "${options[@]}" corpus "$root/fuzz/corpus/$name" >/dev/null 2>&1) || true
  log=$work/fuzz-0.log
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  time=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 | grep -o 'in [0-9]*' | grep -o '[0-9]*' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  crashes=$(find "$work/crashes" -type f | wc -l)
  echo "$name: executions ${runs:-?} in ${time:-?} s, cov: ${cov:-?}, crash files: $crashes"
  grep -E '^==[0-9]+==ERROR|runtime error|property failed|ALARM|out-of-memory' "$log" | head -3 || true
done
