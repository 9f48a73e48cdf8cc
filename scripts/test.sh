#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${GAMEHUB_BUILD_DIR:-$here/build}"
ctest --test-dir "$build" -j"${GAMEHUB_JOBS:-$(nproc)}" --output-on-failure --timeout 300 "$@"
