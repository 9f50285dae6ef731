#!/usr/bin/env bash
# Sets everything up, builds and starts Tessellon.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tessellon is a desktop program and no display was found (DISPLAY is not set)." >&2
  echo "Start it on a desktop, or under a virtual display:  xvfb-run -s '-screen 0 1280x1024x24' build/tessellon" >&2
  exit 1
fi
exec build/tessellon "$@"
