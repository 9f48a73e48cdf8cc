#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${GAMEHUB_BUILD_DIR:-$here/build}"
jobs="${GAMEHUB_JOBS:-$(nproc)}"
# The online tests spend most of their time waiting on the test service and their peers: they
# get as many slots of their own as the jobs beside the jobs' slots for the rest, so waiting ones
# keep no core idle; twice as many made joins under load miss the tests' ten-second waits (the
# tests name the slots they take; a plain ctest run ignores them)
spec="$(cd "$build" && pwd)/ctest-slots.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}], "net": [{"id": "0", "slots": %d}]}]}\n' \
  "$jobs" "$jobs" > "$spec"
ctest --test-dir "$build" -j"$((2 * jobs))" --resource-spec-file "$spec" --output-on-failure --timeout 300 "$@"
