#!/usr/bin/env bash
# A GoogleTest program's test never shows as passed when a case skipped. Through
# cmake/run-unit-tests.sh, a run of the program SkipsOnRequest (whose cases skip or fail
# on request) shows its output and ends with 0 when every case passed, 77 (skipped) when
# one skipped, and a failure whenever one failed, skipped cases or not. And every test of
# the build that runs a GoogleTest program runs it through the wrapper, with 77 as its
# skip status, or says by the output it must give what passes (as the root cases do).
set -u
ctest=$1 build=$2 wrapper=$3 program=$4
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for row in "0" "77 ZOVA_SKIP_A_CASE=1" "1 ZOVA_FAIL_A_CASE=1" "1 ZOVA_SKIP_A_CASE=1 ZOVA_FAIL_A_CASE=1"; do
  read -r want settings <<<"$row"
  # shellcheck disable=SC2086 # the settings are words of their own
  out=$(env $settings "$wrapper" "$program" 2>&1)
  got=$?
  [ "$got" = "$want" ] || fail "with '${settings:-nothing}' the status is $got, not $want"
  grep -q '^\[==========\] 3 tests from 1 test suite ran' <<<"$out" ||
    fail "with '${settings:-nothing}' the program's output is not shown: $out"
done

# The tests of the build: the name, the program, whether the output says what passes, and
# the skip status.
declare -A isGoogleTest
while IFS=$'\t' read -r name command byOutput skip; do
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
  if [ "${isGoogleTest[$command]}" = yes ] && [ "$byOutput" != true ]; then
    fail "$name runs the GoogleTest program $command, not through $wrapper"
  fi
done < <("$ctest" --test-dir "$build" --show-only=json-v1 | jq -r '.tests[] |
  [.name, .command[0],
   (any(.properties[]?; .name == "PASS_REGULAR_EXPRESSION") | tostring),
   ([.properties[]? | select(.name == "SKIP_RETURN_CODE") | .value | tostring][0] // "")]
  | @tsv')

[ "$failures" -eq 0 ] || exit 1
echo "skipped cases show as skipped"
