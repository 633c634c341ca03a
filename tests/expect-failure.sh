#!/usr/bin/env bash
# Runs a command that must fail: checks its exit status and that its standard error
# holds a text, and that it printed nothing on standard output.
# Usage: expect-failure.sh STATUS TEXT COMMAND...
set -u
status=$1 text=$2
shift 2
errfile=$(mktemp)
out=$("$@" 2>"$errfile")
got=$?
err=$(cat "$errfile")
rm -f "$errfile"
echo "exit $got; stderr: $err"
[ "$got" -eq "$status" ] || { echo "expected exit $status"; exit 1; }
[[ "$err" == *"$text"* ]] || { echo "expected stderr to hold: $text"; exit 1; }
[ -z "$out" ] || { echo "unexpected output: $out"; exit 1; }
