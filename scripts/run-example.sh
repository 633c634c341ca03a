#!/usr/bin/env bash
# Builds zova and its controls, registers them in a class registry kept inside the build
# folder, and runs the bundled example script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
export XDG_DATA_HOME="$PWD/build/xdg/data" XDG_CONFIG_HOME="$PWD/build/xdg/config"
build/bin/zova register
build/bin/zova run "${1:-examples/example.zova}"
