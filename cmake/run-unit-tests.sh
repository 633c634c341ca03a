#!/usr/bin/env bash
# Runs a GoogleTest program for CTest, its output shown as it comes. A failure passes
# through; a run that passed but skipped a case ends with status 77, which the program's
# test takes for skipped (SKIP_RETURN_CODE), so that what was left untested never shows as
# passed; a run in which no case ran (a filter that names none) fails.
set -u
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -eq 77 ]; then
  echo "run-unit-tests: $1 ended with status 77, which is no skip of a GoogleTest program"
  exit 1
fi
[ "$status" -ne 0 ] && exit "$status"
if grep -Eq '^\[  SKIPPED \] [0-9]+ tests?, listed below' "$log"; then
  echo "run-unit-tests: the cases above were skipped, so the program's test shows as skipped"
  exit 77
fi
if grep -Eq '^\[  PASSED  \] 0 tests' "$log"; then
  echo "run-unit-tests: no case ran"
  exit 1
fi
exit 0
