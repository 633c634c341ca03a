#!/usr/bin/env bash
# A zova whose deliverables' folder holds a windows' library built for another interface
# refuses it with one line, and calls nothing of it.
# Usage: gui-library-mismatch.sh EXPECT ZOVA FAKE_LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 fake=$3 work=$4
rm -rf "$work"
mkdir -p "$work/bin" "$work/lib/zova"
cp "$zova" "$work/bin/zova"
# The host finds the platform library beside the deliverables, as an install does.
cp "$(dirname "$zova")/../lib/zova/libzova_platform.so" "$work/lib/zova/"
cp "$fake" "$work/lib/zova/libzova_qt.so"
printf 'doc D\n' >"$work/s.zova"
DISPLAY=:0 "$expect" 2 stderr \
  "zova run: no windows: $work/lib/zova/libzova_qt.so was built for another zova (interface \"zova-gui 0 another layout\"" \
  "$work/bin/zova" run --gui "$work/s.zova"
