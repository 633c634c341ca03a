#!/usr/bin/env bash
# A windows' library cut short (a copy or an install that was interrupted), or a FIFO in its
# place, is refused before the loader maps it: zova call asks at the terminal instead, with
# the "no windows (...)" line, and zova run --gui ends with one line; neither crashes nor
# waits.
# Usage: gui-library-cut-short.sh EXPECT ZOVA LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 work=$4
rm -rf "$work"
mkdir -p "$work/bin" "$work/lib/zova" "$work/share"
cp "$zova" "$work/bin/zova"
# The host finds the platform library beside the deliverables, as an install does.
cp "$(dirname "$zova")/../lib/zova/libzova_platform.so" "$work/lib/zova/"
cut=$work/lib/zova/libzova_qt.so
# Cut where its last loadable segment starts (on a page boundary), so that the loader would
# touch pages that the file lacks.
last=$(readelf -lW "$library" | awk '$1 == "LOAD" { offset = $2 } END { print offset }')
head -c $(((last / 4096) * 4096)) "$library" >"$cut"
cd "$work"
printf 'x' >share/a.txt
printf 'page' >doc.txt
printf 'doc D\n' >s.zova
for why in "is cut short: .*" "is not a regular file"; do
  status=0
  DISPLAY=:32767 ZOVA_DRIVES=C=share timeout 20 "$work/bin/zova" call ZovaTest.ZoTest FileExists \
    --doc doc.txt 'C:\a.txt' >out.txt 2>err.txt </dev/null || status=$?
  cat out.txt err.txt
  # 3: the call ran and left the document unchanged.
  [ "$status" -eq 3 ] || { echo "zova call ended with $status"; exit 1; }
  grep -qx "ZoTest.FileExists -> true" out.txt || { echo "the call did not run"; exit 1; }
  grep -q "^zova: no windows (the windows' library cannot be loaded ($cut $why)); asking at the terminal$" \
    err.txt || { echo "no 'no windows' line"; exit 1; }
  DISPLAY=:32767 "$expect" 2 stderr "zova run: no windows: the windows' library cannot be loaded ($cut ${why%:*}" \
    timeout 20 "$work/bin/zova" run --gui s.zova
  rm "$cut"
  mkfifo "$cut"
done
