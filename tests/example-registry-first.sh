#!/usr/bin/env bash
# Registers the controls as scripts/run-example.sh does, in the example's registry inside the
# build folder, before the tests register them in their own (with "check", after they did,
# only looks): whichever of the README's two commands runs first, the other finds what it
# needs. The example's registry folders stay private to their user.
# Usage: example-registry-first.sh ZOVA EXAMPLE_XDG [check]
set -eu
zova=$1 xdg=$2
if [ "${3:-}" != check ]; then
  XDG_DATA_HOME=$xdg/data XDG_CONFIG_HOME=$xdg/config "$zova" register >/dev/null
fi
for folder in "$xdg" "$xdg/data" "$xdg/data/zova" "$xdg/data/zova/classes"; do
  mode=$(stat -c %a "$folder")
  if [ "$mode" != 700 ]; then
    echo "the example's registry folder $folder has the mode $mode, not 700"
    exit 1
  fi
done
