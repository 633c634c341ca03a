#!/usr/bin/env bash
# Runs COUNT hosts at the same time, each on its own copy of the host script $SCRIPT with
# NUM replaced by its number (1 to COUNT); each one's output goes to runNUM.out. Returns
# when all have ended.
count=$1
for i in $(seq 1 "$count"); do
  sed "s/NUM/$i/" "$SCRIPT" > "run$i.zova"
done
for i in $(seq 1 "$count"); do
  "$ZOVA" run "run$i.zova" > "run$i.out" &
done
wait
