#!/usr/bin/env bash
# A display that is set but does not answer, in each form its name takes (a TCP display by
# name and by address, a local one named by "unix", a Wayland one), is tried before the
# windows start: zova call asks at the terminal instead, with the "no windows (...)" line,
# and zova run --gui ends with one line and status 2; neither is ended by the toolkit.
# Usage: display-unreachable.sh EXPECT ZOVA WORK_DIR
set -eu
expect=$1 zova=$2 work=$3
rm -rf "$work"
mkdir -p "$work/share" "$work/runtime"
cd "$work"
printf 'x' >share/a.txt
printf 'doc D\n' >s.zova
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
failed=0
check() { # VARIABLE=VALUE TEXT
  local setting=$1 text=$2 status=0
  echo "== $setting"
  env "$setting" ZOVA_DRIVES=C=share "$zova" call ZovaTest.ZoTest FileExists --doc doc.txt \
    'C:\a.txt' >out.txt 2>err.txt </dev/null || status=$?
  cat out.txt err.txt
  # 3: the call ran at the terminal and left the document unchanged.
  if [ "$status" -ne 3 ] || ! grep -qx "ZoTest.FileExists -> true" out.txt ||
    [ "$(head -n1 err.txt)" != "zova: no windows ($text); asking at the terminal" ]; then
    echo "zova call ended with $status, not at the terminal with the 'no windows' line"
    failed=1
  fi
  env "$setting" "$expect" 2 stderr "zova run: no windows: $text" "$zova" run --gui s.zova ||
    failed=1
}
printf 'page' >doc.txt
check DISPLAY=localhost:10.0 "the display localhost:10.0 does not answer: Connection refused"
check DISPLAY=127.0.0.1:42 "the display 127.0.0.1:42 does not answer: Connection refused"
check DISPLAY=unix:99 "the display unix:99 does not answer: No such file or directory"
# A Wayland display that does not answer is not taken for no display at all.
check WAYLAND_DISPLAY=wayland-none \
  "the Wayland display wayland-none does not answer: No such file or directory"
exit $failed
