#!/usr/bin/env bash
# Builds, then runs every benchmark (build/tree/bench/*_bench) inside a test
# session of its own (Xvfb, PulseAudio) and prints their figures. Speed is
# never asserted: read the ratios against the ffmpeg program each prints.
# Further arguments are names to run only those (e.g. sws_helper_bench).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PX_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${PX_BUILD_JOBS:-6}"
source "$root/scripts/test-session.sh"
status=0
for bench in "$build"/tree/bench/*_bench; do
  name=$(basename "$bench")
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  echo "== $name"
  "$bench" || { echo "== $name exited with $?" >&2; status=1; }
  echo
done
exit $status
