#!/usr/bin/env bash
# Sets everything up, builds and runs every test (UI tests offscreen), then
# builds the Debian package and checks it installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j"$(nproc)" --timeout 600)
bash scripts/check-package.sh
