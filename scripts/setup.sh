#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into build/. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-translations-l10n
          libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev
          libpugixml-dev libcadical-dev libmimalloc-dev fonts-dejavu-core fonts-dejavu-extra xvfb xauth
          openbox xdotool x11-utils)

bash scripts/ensure-packages.sh "${PACKAGES[@]}"

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
