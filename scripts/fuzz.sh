#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer for a bounded time: SECONDS each (60 by default), JOBS targets
# at a time (4 by default). Builds the targets with clang, address and undefined-behaviour sanitizers
# into build-fuzz; each target keeps a working corpus in build-fuzz/corpus/<target>, started from its
# seeds; a crash input goes to fuzz/crashes/<target>/, where the test command replays it.
set -euo pipefail
seconds=${1:-60}
jobs=${JOBS:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is needed for libFuzzer (Debian package clang)" >&2
  exit 1
fi
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMILDICT_SANITIZE=ON \
  -DTAMILDICT_FUZZ=ON -DTAMILDICT_TESTS=OFF -DTAMILDICT_BENCHMARKS=OFF -DTAMILDICT_GUI=OFF >/dev/null
targets=()
for list in "$build"/fuzz/*.seeds; do
  targets+=("$(basename "$list" .seeds)")
done
if ! cmake --build "$build" -j "$(nproc)" --target sample_data "${targets[@]/#/fuzz_}" >"$build/build.log" 2>&1; then
  tail -40 "$build/build.log" >&2
  exit 1
fi
mkdir -p "$build/corpus"

run_one() {
  local name=$1
  local corpus="$build/corpus/$name"
  local crashes="$root/fuzz/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  local seed
  while read -r pattern; do
    [ -n "$pattern" ] || continue
    for seed in $pattern; do
      [ -f "$seed" ] && cp -n "$seed" "$corpus/seed-$(basename "$seed")"
    done
  done < "$build/fuzz/$name.seeds"
  local before
  before=$(find "$crashes" -type f | wc -l)
  (cd "$build/data" && ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_$name" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus") \
    >"$build/corpus/$name.log" 2>&1 || true
  local runs found units
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/corpus/$name.log" | tail -1)
  units=$(find "$corpus" -type f | wc -l)
  found=$(( $(find "$crashes" -type f | wc -l) - before ))
  printf '%-16s %12s executions  %6s corpus inputs  %s new crash inputs\n' "$name" "${runs:-?}" "$units" "$found"
}
export -f run_one
export build root seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
