#!/usr/bin/env bash
# A GoogleTest program's test never shows as passed when a case skipped. Through
# cmake/run-unit-tests.sh, a run of the program SkipsOnRequest (whose cases skip or fail
# on request) shows its output and ends with 0 when every case passed, 77 (skipped) when
# one skipped, in colour or not, and a failure whenever one failed, skipped cases or not,
# none ran, the program ended before its cases with status 0 or failed after they passed,
# or the program's own test ran fewer than all its cases but those it leaves out. And
# every test of the build that runs a GoogleTest program, a single case that needs root
# among them, runs it through the wrapper, with 77 as its skip status: a test that passes
# by what the program prints would pass a run that failed after the case passed. Only a
# test of a case that must fail passes by the program's output, its failure. A program's
# own test (the program alone, no argument) says which cases it leaves out.
set -u
ctest=$1 build=$2 wrapper=$3 program=$4
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Each row: the status, then the settings of the run. The program's summary is shown, its
# colours taken away.
for row in "0" "77 ZOVA_SKIP_A_CASE=1" "77 ZOVA_SKIP_A_CASE=1 GTEST_COLOR=yes" "1 ZOVA_FAIL_A_CASE=1" \
  "1 ZOVA_SKIP_A_CASE=1 ZOVA_FAIL_A_CASE=1" "3 ZOVA_FAIL_AT_EXIT=1" "0 ZOVA_GTEST_RUNS_ALL_BUT=" \
  "77 ZOVA_SKIP_A_CASE=1 ZOVA_GTEST_RUNS_ALL_BUT="; do
  read -r want settings <<<"$row"
  # shellcheck disable=SC2086 # the settings are words of their own
  out=$(env $settings "$wrapper" "$program" 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; exit "${PIPESTATUS[0]}")
  got=$?
  [ "$got" = "$want" ] || fail "with '${settings:-nothing}' the status is $got, not $want"
  grep -q '^\[==========\] 3 tests from 1 test suite ran' <<<"$out" ||
    fail "with '${settings:-nothing}' the program's output is not shown: $out"
done

# Runs that fail: a filter that names no case runs none; a program that ends with status 0
# before its cases, or is no GoogleTest program, reports none; a program's own test whose
# filter leaves out more than the cases named, or leaves out all but those (its minus
# lost), runs too few. A filter that leaves out just the cases named passes.
for row in "1 GTEST_FILTER=No.Such" "1 ZOVA_END_BEFORE_CASES=1" \
  "1 GTEST_FILTER=OnRequest.Passes ZOVA_GTEST_RUNS_ALL_BUT=" \
  "1 GTEST_FILTER=-OnRequest.Passes:OnRequest.FailsWhenAsked ZOVA_GTEST_RUNS_ALL_BUT=OnRequest.Passes" \
  "1 GTEST_FILTER=OnRequest.Passes:OnRequest.FailsWhenAsked ZOVA_GTEST_RUNS_ALL_BUT=OnRequest.Passes:OnRequest.FailsWhenAsked" \
  "0 GTEST_FILTER=-OnRequest.Passes:OnRequest.FailsWhenAsked ZOVA_GTEST_RUNS_ALL_BUT=OnRequest.Passes:OnRequest.FailsWhenAsked"; do
  read -r want settings <<<"$row"
  # shellcheck disable=SC2086 # the settings are words of their own
  env $settings "$wrapper" "$program" >/dev/null 2>&1
  got=$?
  [ "$got" = "$want" ] || fail "with '$settings' the status is $got, not $want"
done
"$wrapper" true >/dev/null 2>&1
got=$?
[ "$got" = 1 ] || fail "with a program that is no GoogleTest program the status is $got, not 1"

# The tests of the build: the name, the program, whether it passes by the failure of a
# case, and the skip status.
declare -A isGoogleTest
while IFS=$'\t' read -r name command byFailure skip words leavesOut; do
  if [ "$command" = "$wrapper" ]; then
    [ "$skip" = 77 ] || fail "$name runs through the wrapper without 77 as its skip status"
    [ "$words" != 2 ] || [ "$leavesOut" = true ] ||
      fail "$name runs its program's cases without saying which it leaves out"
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
   ([.properties[]? | select(.name == "SKIP_RETURN_CODE") | .value | tostring][0] // ""),
   (.command | length),
   (any(.properties[]?; .name == "ENVIRONMENT" and
                        any(.value | arrays[], strings; startswith("ZOVA_GTEST_RUNS_ALL_BUT="))) | tostring)]
  | @tsv')

[ "$failures" -eq 0 ] || exit 1
echo "skipped cases show as skipped"
