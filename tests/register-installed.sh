#!/usr/bin/env bash
# `zova register` with no library: the deliverables of the folder lib/zova beside the
# executable's bin folder are registered, and nothing else.
set -eu
expect=$1 zova=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export XDG_DATA_HOME=$work/data
"$expect" 0 stdout "" "$zova" register
classes=$(ls "$XDG_DATA_HOME/zova/classes")
echo "$classes"
for progid in zovajscript.zojscript zovanetnav.zonetnav zovassi.zossi zovarfc.zorfc \
  zovalinkmoorbuilder.zourlbdr zovascript.zoscrpad zovasystem.zosystem zovavbs.zovbs; do
  grep -qx "$progid.class" <<<"$classes" || { echo "missing $progid"; exit 1; }
done
if grep -q zovatest <<<"$classes"; then echo "a test-only class was registered"; exit 1; fi
"$expect" 0 stdout "" "$zova" unregister
[ -z "$(ls "$XDG_DATA_HOME/zova/classes")" ] || { echo "unregister left classes"; exit 1; }

# A zova with no deliverables beside it: the platform library alone.
mkdir -p "$work/lonely/bin" "$work/lonely/lib/zova"
cp "$zova" "$work/lonely/bin/zova"
cp "$(dirname "$zova")/../lib/zova/libzova_platform.so" "$work/lonely/lib/zova/"
"$expect" 1 stderr "zova register: no deliverables installed in $work/lonely/lib/zova" \
  "$work/lonely/bin/zova" register
