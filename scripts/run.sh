#!/usr/bin/env bash
# Starts the local level server over the published packages, then the game in a window.
set -euo pipefail
build=${1:-build}
shift || true
server_pid=""
if [ -d "$build/levelserver" ] && command -v python3 >/dev/null; then
  python3 -m http.server 8765 --bind 127.0.0.1 --directory "$build/levelserver" >/dev/null 2>&1 &
  server_pid=$!
fi
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT
"$build/bin/murkhold" "$@"
