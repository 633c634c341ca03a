#!/usr/bin/env bash
# Output into a pipe whose reader has gone (a pager quit, `| head`) ends zova without a
# word, as the pipe's signal ends other programs; its reader closes its end before the
# command starts. (zova call keeps the status that says what became of the document: see
# e2e/call_output_closed.)
# Usage: closed-pipe.sh ZOVA SCRIPT WORK_DIR
set -u
zova=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
failed=0
for args in "members ZovaTest.ZoTest" "--help" "run $script"; do
  mkfifo ready
  # shellcheck disable=SC2086
  { read -r _ <ready; "$zova" $args 2>err.txt; echo $? >status.txt; } | { exec 0<&-; echo >ready; }
  rm ready
  echo "zova $args: exit $(cat status.txt)"
  cat err.txt
  # 141: ended by the pipe's signal, as the shell reports it.
  if [ "$(cat status.txt)" -ne 141 ] || [ -s err.txt ]; then
    echo "expected an end by the pipe's signal, and nothing on standard error"
    failed=1
  fi
done
exit $failed
