#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${GAMEHUB_BUILD_DIR:-$here/build}"
jobs="${GAMEHUB_JOBS:-$(nproc)}"
# The online tests spend most of their time waiting on the test service and their peers: they
# get twice the jobs' count of slots of their own beside the jobs' slots for the rest, so waiting
# ones keep no core idle (the tests name the slots they take; a plain ctest run ignores them)
spec="$(cd "$build" && pwd)/ctest-slots.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}], "net": [{"id": "0", "slots": %d}]}]}\n' \
  "$jobs" "$((2 * jobs))" > "$spec"
ctest --test-dir "$build" -j"$((3 * jobs))" --resource-spec-file "$spec" --output-on-failure --timeout 300 "$@"
