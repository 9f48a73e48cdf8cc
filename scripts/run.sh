#!/usr/bin/env bash
# Builds the program (not the tests) and starts it: in a window where a display is, else headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GAMEHUB_TARGETS=gamehub bash "$here/scripts/setup.sh"
build="${GAMEHUB_BUILD_DIR:-$here/build}"
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " ${args[*]-} " != *" --headless "* ]]; then
  echo "No display found: running headless."
  args+=(--headless)
fi
exec "$build/app/gamehub" --resources "$here/resources" "${args[@]+"${args[@]}"}"
