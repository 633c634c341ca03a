#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; checks an install on its
# own, with the build folder moved away; then runs every test under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DZOVA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The installed tree stands on its own: installed from the build above, which is then moved
# out of reach while the installed tree registers and runs its controls and the embedding
# example builds against it.
install_tmp=$(mktemp -d)
cmake --install build --prefix "$install_tmp/prefix" >/dev/null
mv build "$install_tmp/build-away"
trap 'mv "$install_tmp/build-away" build 2>/dev/null; rm -rf "$install_tmp"' EXIT
bash scripts/check-install.sh "$install_tmp/prefix" "$install_tmp/check"
mv "$install_tmp/build-away" build
if [ "${ZOVA_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -DZOVA_WERROR=ON -DZOVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-sanitize -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
