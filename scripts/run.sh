#!/usr/bin/env bash
# Builds the program and its sample data folder, then starts the dictionary in that folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMILDICT_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found. Start it under a virtual display with: xvfb-run -a $0" >&2
  exit 1
fi
# The data folder is built with the program; without it the program starts and reports the missing files.
mkdir -p "$build/data"
cd "$build/data"
exec "$build/qt/tamildict" "$@"
