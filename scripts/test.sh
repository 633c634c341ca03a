#!/usr/bin/env bash
# Builds everything with warnings as errors, the benchmarks included, and runs every test
# and each benchmark once, briefly (so that the benchmarks cannot rot); checks an install
# on its own, with the build folder moved away; then runs every test under the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DZOVA_WERROR=ON -DZOVA_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# One short run of each benchmark, in a home of its own: a benchmark that no longer runs
# stops the check (its figures never do).
bench_home=$(mktemp -d)
for bench in build/bin/*Bench; do
  QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$bench_home/data" XDG_CONFIG_HOME="$bench_home/config" \
    HOME="$bench_home" "$bench" --benchmark_min_time=0.01 >/dev/null
done
rm -rf "$bench_home"

# The installed tree stands on its own: with the build folder moved away (and put back
# afterwards, whatever happens), it registers and runs its controls and the embedding
# example builds against it.
install_tmp=$(mktemp -d)
restore() {
  if [ -d build.moved-away ]; then mv build.moved-away build; fi
  rm -rf "$install_tmp"
}
trap restore EXIT
cmake --install build --prefix "$install_tmp/prefix" >/dev/null
mv build build.moved-away
bash scripts/check-install.sh "$install_tmp/prefix" "$install_tmp/check"
restore
trap - EXIT

if [ "${ZOVA_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -DZOVA_WERROR=ON -DZOVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-sanitize -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
