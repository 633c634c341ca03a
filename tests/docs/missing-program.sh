#!/usr/bin/env bash
# The documents' test on a machine that lacks programs its recipes run in: with the editors
# (vim, emacs) or tmux hidden from PATH, the test names each part it cannot run and ends
# with status 77, skipped, never as passed; everything else still runs and passes.
# Usage: missing-program.sh SOURCE-FOLDER BUILD-FOLDER SCRATCH-FOLDER
set -u
src=$1 build=$2 scratch=$3
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
# Each row: the programs hidden, which are also the programs the test must name.
for hidden in "vim emacs" tmux; do
  before=$failures
  # A folder that holds every program of PATH (the first of each name) but those hidden.
  bin=$scratch/path-without-${hidden// /-}
  mkdir -p "$bin"
  IFS=: read -ra folders <<<"$PATH"
  for folder in "${folders[@]}"; do
    for file in "$folder"/*; do
      name=${file##*/}
      [[ " $hidden " == *" $name "* ]] || [ -e "$bin/$name" ] || [ ! -x "$file" ] ||
        ln -s "$file" "$bin/$name"
    done
  done
  out=$(PATH=$bin bash "$here/run-examples.sh" "$src" "$build" "$scratch/run-without-${hidden// /-}" \
    tests/docs/pages/install.md docs/call-example.md 2>&1)
  status=$?
  [ "$status" = 77 ] || fail "without $hidden the documents' test ends with $status, not 77 (skipped)"
  for program in $hidden; do
    grep -q "^not run: .*: no $program on this machine$" <<<"$out" ||
      fail "without $hidden the documents' test does not name what it could not run without $program"
  done
  grep -q '^0 failures$' <<<"$out" || fail "without $hidden something else failed"
  [ "$failures" -eq "$before" ] || printf '%s\n' "$out"
done
[ "$failures" -eq 0 ] || exit 1
echo "a program missing shows the documents' test as skipped"
