#!/usr/bin/env bash
# A GoogleTest program's test never shows as passed when a case skipped. Through
# cmake/run-unit-tests.sh, a run of the program SkipsOnRequest (whose cases skip or fail
# on request) shows its output and ends with 0 when every case passed, 77 (skipped) when
# one skipped, and a failure whenever one failed, skipped cases or not, none ran, or the
# program failed after its cases passed. And every test of the build that runs a
# GoogleTest program, a single case that needs root among them, runs it through the
# wrapper, with 77 as its skip status: a test that passes by what the program prints would
# pass a run that failed after the case passed. Only a test of a case that must fail
# passes by the program's output, its failure.
set -u
ctest=$1 build=$2 wrapper=$3 program=$4
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for row in "0" "77 ZOVA_SKIP_A_CASE=1" "1 ZOVA_FAIL_A_CASE=1" "1 ZOVA_SKIP_A_CASE=1 ZOVA_FAIL_A_CASE=1" \
  "3 ZOVA_FAIL_AT_EXIT=1"; do
  read -r want settings <<<"$row"
  # shellcheck disable=SC2086 # the settings are words of their own
  out=$(env $settings "$wrapper" "$program" 2>&1)
  got=$?
  [ "$got" = "$want" ] || fail "with '${settings:-nothing}' the status is $got, not $want"
  grep -q '^\[==========\] 3 tests from 1 test suite ran' <<<"$out" ||
    fail "with '${settings:-nothing}' the program's output is not shown: $out"
done

# A filter that names no case runs none: a failure, never a pass.
GTEST_FILTER=No.Such "$wrapper" "$program" >/dev/null 2>&1
got=$?
[ "$got" = 1 ] || fail "with a filter that names no case the status is $got, not 1"

# The tests of the build: the name, the program, whether it passes by the failure of a
# case, and the skip status.
declare -A isGoogleTest
while IFS=$'\t' read -r name command byFailure skip; do
  if [ "$command" = "$wrapper" ]; then
    [ "$skip" = 77 ] || fail "$name runs through the wrapper without 77 as its skip status"
    continue
  fi
  if [ -z "${isGoogleTest[$command]+set}" ]; then
    isGoogleTest[$command]=no
    if [ -f "$command" ] && [ "$(head -c 4 "$command" | tail -c 3)" = ELF ] &&
      grep -qa -- '--gtest_list_tests' "$command"; then
      isGoogleTest[$command]=yes
    fi
  fi
  if [ "${isGoogleTest[$command]}" = yes ] && [ "$byFailure" != true ]; then
    fail "$name runs the GoogleTest program $command, not through $wrapper"
  fi
done < <("$ctest" --test-dir "$build" --show-only=json-v1 | jq -r '.tests[] |
  [.name, .command[0],
   (any(.properties[]?; .name == "PASS_REGULAR_EXPRESSION" and
                        (.value | tostring | test("FAILED"))) | tostring),
   ([.properties[]? | select(.name == "SKIP_RETURN_CODE") | .value | tostring][0] // "")]
  | @tsv')

[ "$failures" -eq 0 ] || exit 1
echo "skipped cases show as skipped"
