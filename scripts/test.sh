#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; checks an install made
# from a build that is then removed; then runs every test under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DZOVA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The installed tree stands on its own: installed from a build of its own that is then
# removed, it registers and runs its controls and the embedding example builds against it.
install_tmp=$(mktemp -d)
trap 'rm -rf "$install_tmp"' EXIT
cmake -S . -B "$install_tmp/build" >/dev/null
cmake --build "$install_tmp/build" -j"$jobs" --target zova_installable
cmake --install "$install_tmp/build" --prefix "$install_tmp/prefix" >/dev/null
rm -rf "$install_tmp/build"
bash scripts/check-install.sh "$install_tmp/prefix" "$install_tmp/check"
if [ "${ZOVA_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -DZOVA_WERROR=ON -DZOVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-sanitize -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
