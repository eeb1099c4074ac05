#!/usr/bin/env bash
# Starts the game in a window.
set -euo pipefail
build=${1:-build}
exec "$build/app/murkhold" "${@:2}"
