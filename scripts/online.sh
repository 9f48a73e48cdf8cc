#!/usr/bin/env bash
# Online play through the local online service (tests/online-service), on one machine or a LAN.
#
#   bash scripts/online.sh service [--port N]
#       Runs the service on this machine until Ctrl-C. It answers on 127.0.0.1 only; its login key
#       is made once and kept, with the address, in a settings file (owner-only) for the programs.
#   bash scripts/online.sh play [N] [--via [USER@]HOST] [-- PROGRAM OPTIONS]
#       Builds if needed and starts N programs (1 to 4, default 2) pointed at the service, each
#       with its own data folder, so each is a device of its own. With --via the service runs on
#       HOST: an SSH tunnel carries it to this machine's loopback, and its settings file is read
#       over the same SSH login.
#
# GAMEHUB_ONLINE_DIR: where the settings, the service's users and the data folders live.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${GAMEHUB_BUILD_DIR:-$here/build}"
dir="${GAMEHUB_ONLINE_DIR:-${XDG_STATE_HOME:-$HOME/.local/state}/gamehub-online}"
settings="$dir/online.settings"

usage() {
  sed -n '4,13p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}

setting() {  # setting FILE KEY: the value of one "key = value" line
  sed -n "s/^[[:space:]]*$2[[:space:]]*=[[:space:]]*//p" "$1" | tail -n 1
}

service() {
  local port=7420
  while (($#)); do
    case "$1" in
      --port) [ $# -ge 2 ] || usage; port="$2"; shift 2 ;;
      *) usage ;;
    esac
  done
  [[ "$port" =~ ^[0-9]+$ ]] && ((port > 0 && port < 65536)) || { echo "--port takes 1 to 65535, not '$port'" >&2; exit 2; }
  command -v node >/dev/null || { echo "Node.js is missing: run 'bash scripts/setup.sh' once" >&2; exit 1; }
  local svc="$here/tests/online-service"
  if [ ! -d "$svc/node_modules" ]; then
    (cd "$svc" && npm ci --no-audit --no-fund --loglevel=error)
  fi
  mkdir -p "$dir"
  chmod 700 "$dir"
  local key=""
  [ -f "$settings" ] && key="$(setting "$settings" service_login_key)"
  if [ "${#key}" -ne 32 ]; then
    key="$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  fi
  (umask 077 && printf 'service_url = http://127.0.0.1:%s\nservice_login_key = %s\n' "$port" "$key" >"$settings")
  echo "Online service on http://127.0.0.1:$port until Ctrl-C; the programs read $settings"
  # the key goes through the environment, not the command line
  cd "$svc"
  GH_SERVICE_LOGIN_KEY="$key" exec node server.js --port "$port" --state "$dir/service-state.json" >/dev/null
}

play() {
  local count=2 via="" extra=()
  while (($#)); do
    case "$1" in
      [1-4]) count="$1"; shift ;;
      --via) [ $# -ge 2 ] || usage; via="$2"; shift 2 ;;
      --) shift; extra=("$@"); break ;;
      *) usage ;;
    esac
  done
  mkdir -p "$dir"
  chmod 700 "$dir"
  local use="$settings" pids=()
  trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT INT TERM
  if [ -n "$via" ]; then
    use="$dir/online-via.settings"
    # single quotes: the folder is the one of HOST's own login
    (umask 077 && ssh "$via" 'cat "${GAMEHUB_ONLINE_DIR:-${XDG_STATE_HOME:-$HOME/.local/state}/gamehub-online}/online.settings"' >"$use") ||
      { echo "no settings on $via: is 'bash scripts/online.sh service' running there?" >&2; exit 1; }
    local port
    port="$(setting "$use" service_url | sed -n 's|^http://127\.0\.0\.1:\([0-9]*\)$|\1|p')"
    [ -n "$port" ] || { echo "the settings from $via name no local service address" >&2; exit 1; }
    ssh -N -o ExitOnForwardFailure=yes -L "127.0.0.1:$port:127.0.0.1:$port" "$via" &
    pids+=($!)
    sleep 2
    kill -0 "${pids[0]}" 2>/dev/null || { echo "the SSH tunnel to $via did not open (is port $port free here?)" >&2; exit 1; }
  elif [ ! -f "$settings" ]; then
    echo "no service settings yet: start 'bash scripts/online.sh service' first" >&2
    exit 1
  fi
  GAMEHUB_TARGETS=gamehub bash "$here/scripts/setup.sh"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " ${extra[*]-} " != *" --headless "* ]]; then
    echo "No display found: running headless."
    extra+=(--headless)
  fi
  local players=() place=()
  for ((i = 1; i <= count; i++)); do
    mkdir -p "$dir/player-$i"
    # side by side rather than on top of each other (the window is 540 wide)
    place=(--window-pos "$((40 + (i - 1) * 580)),40")
    "$build/app/gamehub" --resources "$here/resources" --data-dir "$dir/player-$i" --settings "$use" "${place[@]}" \
      "${extra[@]+"${extra[@]}"}" &
    pids+=($!)
    players+=($!)
  done
  wait "${players[@]}"
}

case "${1:-}" in
  service) shift; service "$@" ;;
  play) shift; play "$@" ;;
  *) usage ;;
esac
