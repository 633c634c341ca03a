#!/usr/bin/env bash
# Every test of the build runs without the locale of whoever started CTest: each removes
# every locale variable (VARIABLE...) before any change of its own to the environment, so
# that a test that needs a locale must set it itself, and fails on every machine if it
# does not.
# Usage: without-locale.sh CTEST BUILD-FOLDER VARIABLE...
set -u
ctest=$1 build=$2
shift 2
removal=$(printf '%s=unset:\n' "$@" | jq -R . | jq -sc .)
listing=$("$ctest" --test-dir "$build" --show-only=json-v1) || exit 1
withLocale=$(jq -r --argjson removal "$removal" '.tests[]
  | select([.properties[]? | select(.name == "ENVIRONMENT_MODIFICATION") | .value | arrays[], strings]
           | .[0:($removal | length)] != $removal)
  | .name' <<<"$listing")
if [ -n "$withLocale" ]; then
  echo "these tests run with the caller's locale:"
  sed 's/^/  /' <<<"$withLocale"
  exit 1
fi
echo "$(jq '.tests | length' <<<"$listing") tests run without a locale"
