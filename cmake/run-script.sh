#!/usr/bin/env bash
# Runs one host script in a fresh folder and compares its output with NAME.expected
# beside it. Files in a folder NAME.files beside the script are copied in first; each
# VARIABLE=VALUE line of a file NAME.env beside it is set in zova's environment. When a
# bash script NAME.sh stands beside it, that script runs in the folder instead, with the
# host in $ZOVA and the host script in $SCRIPT, and its output is compared: it prepares
# what files cannot carry (modes, FIFOs, other users), runs the host and shows the files;
# `bash "$AT_ONCE" COUNT` runs COUNT hosts on the script at the same time. A driver that
# needs what this user may not do (as giving a file away) says why and exits 77: the test
# is skipped.
set -u
zova=$1 script=$2 work=$3
expected=${script%.zova}.expected
rm -rf "$work" && mkdir -p "$work"
fixtures=${script%.zova}.files
[ -d "$fixtures" ] && cp -r "$fixtures"/. "$work"/
cd "$work" || exit 1
settings=${script%.zova}.env
if [ -f "$settings" ]; then
  while IFS= read -r line; do
    [ -n "$line" ] && export "$line"
  done <"$settings"
fi
driver=${script%.zova}.sh
if [ -f "$driver" ]; then
  AT_ONCE=$(dirname "$0")/hosts-at-once.sh ZOVA=$zova SCRIPT=$script bash "$driver" >actual.out 2>stderr.out
else
  "$zova" run "$script" >actual.out 2>stderr.out
fi
status=$?
if [ -f "$driver" ] && [ "$status" -eq 77 ]; then
  cat stderr.out; exit 77
fi
if [ "$status" -ne 0 ]; then
  echo "zova exited with $status"; cat stderr.out actual.out; exit 1
fi
if ! diff -u "$expected" actual.out; then
  exit 1
fi
