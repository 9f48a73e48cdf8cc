#!/usr/bin/env bash
# Installs what is missing (Debian packages, the test service's npm packages), then configures
# and builds (everything, or only the ninja targets GAMEHUB_TARGETS names). Run by run.sh and
# test.sh; safe to run again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${GAMEHUB_BUILD_DIR:-$here/build}"

packages=(
  build-essential cmake ninja-build pkg-config git lld
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei
  libbox2d-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libpugixml-dev zlib1g-dev libssl-dev libcurl4-openssl-dev libboost-dev
  libsqlite3-dev libtbb-dev libgtest-dev libgmock-dev libbenchmark-dev
  nodejs npm openssl
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# nodejs/npm may come from elsewhere than Debian: a working node and npm on PATH will do
if command -v node >/dev/null && command -v npm >/dev/null; then
  tmp=(); for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || tmp+=("$p"); done; missing=("${tmp[@]+"${tmp[@]}"}")
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""; [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

if [ -f "$here/tests/online-service/package-lock.json" ] && [ ! -d "$here/tests/online-service/node_modules" ]; then
  (cd "$here/tests/online-service" && npm ci --no-audit --no-fund --loglevel=error)
fi

# ccache, when present, lets several checkouts share compiled objects
launcher=""
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$here")}" CCACHE_NOHASHDIR=1
  # the precompiled headers are cached only with these; kept in the launcher so a plain ninja
  # run in the tree gets them too
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi
werror=OFF; [ "${CI:-}" = "true" ] && werror=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGH_WERROR="$werror" \
  -DGH_MODULES="${GH_MODULES:-.*}" -DGH_TESTS="${GH_TESTS:-.*}" $launcher ${GAMEHUB_CMAKE_ARGS:-} >/dev/null
# shellcheck disable=SC2086 # the targets are words
ninja -C "$build" -j"${GAMEHUB_JOBS:-$(nproc)}" ${GAMEHUB_TARGETS:-}
