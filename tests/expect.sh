#!/usr/bin/env bash
# Runs a command and checks how it ends: its exit status, a text that one stream holds,
# and nothing on the other stream. What a failing command says on standard error is one
# line.
# Usage: expect.sh STATUS stdout|stderr TEXT COMMAND...
set -u
status=$1 stream=$2 text=$3
shift 3
outfile=$(mktemp) errfile=$(mktemp)
"$@" >"$outfile" 2>"$errfile" </dev/null
got=$?
out=$(cat "$outfile") err=$(cat "$errfile")
rm -f "$outfile" "$errfile"
echo "exit $got"
echo "stdout: $out"
echo "stderr: $err"
[ "$got" -eq "$status" ] || { echo "expected exit $status"; exit 1; }
if [ "$stream" = stdout ]; then
  held=$out other=$err
else
  held=$err other=$out
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "expected one line on stderr"; exit 1; }
fi
[[ "$held" == *"$text"* ]] || { echo "expected $stream to hold: $text"; exit 1; }
[ -z "$other" ] || { echo "expected nothing on the other stream"; exit 1; }
