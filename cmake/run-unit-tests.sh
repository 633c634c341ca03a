#!/usr/bin/env bash
# Runs a GoogleTest program for CTest, its output shown as it comes, and judges the run by
# the report the program writes of its cases (--gtest_output=json), never by the summary
# it prints, whose words and colours vary. A failure passes through; a run that passed but
# skipped a case ends with status 77, which the program's test takes for skipped
# (SKIP_RETURN_CODE), so that what was left untested never shows as passed; a run that
# wrote no report (the program ended before its cases, or is no GoogleTest program) or in
# which no case ran (a filter that names none) fails.
# With ZOVA_GTEST_RUNS_ALL_BUT set (to a list of cases, Suite.Case:Suite.Case, or to
# nothing), the run must have run every case the program has but those: a program's own
# test, which leaves out only its cases that need root, fails when its filter leaves out
# more.
set -u
reports=$(mktemp -d) || exit 1
trap 'rm -rf "$reports"' EXIT
"$@" --gtest_output="json:$reports/run.json"
status=$?
if [ "$status" -eq 77 ]; then
  echo "run-unit-tests: $1 ended with status 77, which is no skip of a GoogleTest program"
  exit 1
fi
[ "$status" -ne 0 ] && exit "$status"

# The cases of a report, one a line: the status (RUN or NOTRUN), the result (COMPLETED,
# SKIPPED, ...), the number of failures and the name.
cases() {
  jq -er '.testsuites[] | .name as $suite | .testsuite[] |
    [.status // "RUN", .result // "", (.failures // [] | length), "\($suite).\(.name)"] | @tsv' "$1"
}
if [ ! -s "$reports/run.json" ] || ! cases "$reports/run.json" >"$reports/run.tsv"; then
  echo "run-unit-tests: $1 wrote no report of its cases: it ended before running them"
  exit 1
fi
if awk -F'\t' '$3 > 0 { found = 1 } END { exit !found }' "$reports/run.tsv"; then
  echo "run-unit-tests: a case above failed, yet $1 ended with status 0"
  exit 1
fi
awk -F'\t' '$1 == "RUN" { print $4 }' "$reports/run.tsv" | sort >"$reports/ran"
if [ ! -s "$reports/ran" ]; then
  echo "run-unit-tests: no case ran"
  exit 1
fi

if [ -n "${ZOVA_GTEST_RUNS_ALL_BUT+set}" ]; then
  if ! env -u GTEST_FILTER "$@" --gtest_list_tests --gtest_output="json:$reports/all.json" >/dev/null ||
    ! cases "$reports/all.json" >"$reports/all.tsv"; then
    echo "run-unit-tests: $1 does not list its cases"
    exit 1
  fi
  tr ':' '\n' <<<"$ZOVA_GTEST_RUNS_ALL_BUT" | sort >"$reports/left-out"
  cut -f4 "$reports/all.tsv" | sort | comm -23 - "$reports/left-out" >"$reports/expected"
  if ! cmp -s "$reports/expected" "$reports/ran"; then
    echo "run-unit-tests: $1 has $(wc -l <"$reports/expected") cases besides those left out" \
      "(${ZOVA_GTEST_RUNS_ALL_BUT:-none}), and $(wc -l <"$reports/ran") ran; not run:"
    comm -23 "$reports/expected" "$reports/ran" | sed 's/^/  /'
    if [ -n "$(comm -13 "$reports/expected" "$reports/ran")" ]; then
      echo "run-unit-tests: and these ran, though left out:"
      comm -13 "$reports/expected" "$reports/ran" | sed 's/^/  /'
    fi
    exit 1
  fi
fi

if awk -F'\t' '$1 == "RUN" && $2 == "SKIPPED" { found = 1 } END { exit !found }' "$reports/run.tsv"; then
  echo "run-unit-tests: the cases above were skipped, so the program's test shows as skipped"
  exit 77
fi
exit 0
