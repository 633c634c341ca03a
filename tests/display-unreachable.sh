#!/usr/bin/env bash
# A display that is set but cannot be opened is found before the windows start: zova call
# asks at the terminal instead, with the "no windows (...)" line, and zova run --gui ends
# with one line and status 2; neither is ended by the toolkit, nor waits for ever.
# Usage: display-unreachable.sh EXPECT ZOVA WORK_DIR [CASE FAKEDISPLAY QT_PLUGINS]
# CASE, on a display of the test's own (FAKEDISPLAY, or Xvfb; QT_PLUGINS is Qt's plugin
# folder):
#   (none)           a display that does not answer, in each form its name takes (a TCP
#                    display by name and by address, a local one named by "unix", a Wayland
#                    one)
#   x-refuses        an X server that takes the connection and refuses the client
#   x-silent         an X server that takes the connection and never answers
#   x-cut-short      an X server that sends the first 32 bytes of its acceptance and closes
#                    the connection
#   x-stall          an X server that sends the first 32 bytes of its acceptance and no more
#   x-accept-silent  an X server whose acceptance is whole, and that answers nothing then
#   x-unheld-screen  an X server whose acceptance names two screens and holds one
#   x-accept-garbage an X server whose acceptance is followed by bytes that are not X
#   x-accept-close   an X server that closes the connection right after its acceptance
#   wayland-plugin   a Wayland display that answers, without Qt's platform plugin for it
#   wayland-silent   a Wayland display that takes the connection and never answers
#   qt-platform      Xvfb, and QT_QPA_PLATFORM naming a plugin that is missing, or one that
#                    cannot start
#   ends-with-zova   zova ended by SIGTERM or SIGHUP while it waits for the check on a
#                    display that never answers: the check's program ends with it
#   x-plugin-library Xvfb, and Qt's platform plugin for X whose own libraries cannot be
#                    loaded (an empty libxcb-icccm.so.4 first on LD_LIBRARY_PATH)
#   runtime-folder   Xvfb, and a windowed call ended by SIGINT, SIGTERM or SIGHUP: the private
#                    runtime folder that zova made (XDG_RUNTIME_DIR unset) is gone, and the
#                    signal ended zova
#   x-cookie         Xvfb with an authorization cookie: the user's cookie opens the windows,
#                    from XAUTHORITY or from HOME's .Xauthority where XAUTHORITY is not set;
#                    a wrong one or none (XAUTHORITY empty, or neither it nor HOME set) is
#                    refused with the server's reason; a screen the server has not got is
#                    found missing
#   x-tcp            Xvfb named :NUMBER that listens on TCP alone: the windows open on it
set -eu
expect=$1 zova=$2 work=$3 case=${4:-} fake=${5:-} qt_plugins=${6:-}
rm -rf "$work"
mkdir -p "$work/share" "$work/runtime" "$work/no-plugins"
chmod 700 "$work/runtime"
cd "$work"
printf 'x' >share/a.txt
printf 'doc D\n' >s.zova
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
export XDG_RUNTIME_DIR=$work/runtime XAUTHORITY=$work/no-authority
failed=0
# TEXT VARIABLE=VALUE...: zova call asks at the terminal with the line that names TEXT, and
# zova run --gui ends with status 2 and TEXT; TEXT is a pattern (its '*' matches any words),
# the part before its first '*' pinned for zova run.
check() {
  local text=$1 status=0
  shift
  echo "== $*"
  printf 'page' >doc.txt
  env "$@" ZOVA_DRIVES=C=share timeout 60 "$zova" call ZovaTest.ZoTest FileExists --doc doc.txt \
    'C:\a.txt' >out.txt 2>err.txt </dev/null || status=$?
  cat out.txt err.txt
  # 3: the call ran at the terminal and left the document unchanged.
  if [ "$status" -ne 3 ] || ! grep -qx "ZoTest.FileExists -> true" out.txt ||
    [[ "$(head -n1 err.txt)" != "zova: no windows ("$text"); asking at the terminal" ]]; then
    echo "zova call ended with $status, not at the terminal with the 'no windows' line"
    failed=1
  fi
  env "$@" "$expect" 2 stderr "zova run: no windows: ${text%%\**}" timeout 60 "$zova" run --gui \
    s.zova || failed=1
}
# A display of the test's own (Xvfb), on a free number put in $number, with no authorization
# asked; ended with the test.
own_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/setup.sh installs it)"; exit 1; }
  exec 3>display
  Xvfb -displayfd 3 -nolisten tcp -ac >xvfb.log 2>&1 &
  trap "kill $! 2>/dev/null" EXIT
  for _ in {1..300}; do [ -s display ] && break; sleep 0.1; done
  [ -s display ] || { echo "Xvfb did not start:"; cat xvfb.log; exit 1; }
  number=$(head -n1 display)
}
# PID: waits up to five seconds for the process to be gone (or a zombie); false if it is not.
gone() {
  for _ in {1..50}; do
    [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ] || return 0
    sleep 0.1
  done
  return 1
}
# x MODE [REASON] | wayland MODE SOCKET: a fake display, ended with the test; an X one's number
# is put in $number.
fake_display() {
  "$fake" "$@" >fake.out 2>&1 &
  trap "kill $! 2>/dev/null" EXIT
  for _ in {1..100}; do
    if read -r ready number <fake.out && [ "$ready" = ready ]; then return; fi
    sleep 0.05
  done
  echo "the fake display did not start:"
  cat fake.out
  exit 1
}
case $case in
'')
  check "the display localhost:10.0 does not answer: Connection refused" DISPLAY=localhost:10.0
  check "the display 127.0.0.1:42 does not answer: Connection refused" DISPLAY=127.0.0.1:42
  check "the display unix:99 does not answer: No such file or directory" DISPLAY=unix:99
  # A Wayland display that does not answer is not taken for no display at all.
  check "the Wayland display wayland-none does not answer: No such file or directory" \
    WAYLAND_DISPLAY=wayland-none
  ;;
x-refuses)
  fake_display x refuse "No protocol specified"
  check "the display :$number refuses the connection: No protocol specified" DISPLAY=":$number"
  ;;
x-silent)
  fake_display x silent
  check "the display :$number does not answer within 2 s" DISPLAY=":$number"
  ;;
x-cut-short)
  fake_display x cut-short
  check "the display :$number closes the connection without answering" DISPLAY=":$number"
  ;;
x-stall)
  fake_display x stall
  check "the display :$number does not answer within 2 s" DISPLAY=":$number"
  ;;
x-accept-silent)
  fake_display x accept
  check "the display :$number does not answer within 2 s" DISPLAY=":$number"
  ;;
x-unheld-screen | x-accept-garbage | x-accept-close)
  fake_display x "${case#x-}"
  # The X client library takes the acceptance: Qt's words say what went wrong.
  check "Qt cannot start its platform: *" DISPLAY=":$number"
  ;;
qt-platform)
  own_xvfb
  check 'Qt cannot start its platform: Could not find the Qt platform plugin "nosuch" in ""' \
    QT_QPA_PLATFORM=nosuch DISPLAY=":$number"
  check "Qt cannot start its platform: *" QT_QPA_PLATFORM=eglfs DISPLAY=":$number"
  ;;
ends-with-zova)
  fake_display x silent
  for signal in TERM HUP; do
    echo "== SIG$signal during the check"
    printf 'page' >doc.txt
    DISPLAY=":$number" "$zova" call ZovaTest.ZoTest FileExists --doc doc.txt 'C:\a.txt' \
      >out.txt 2>err.txt </dev/null &
    call=$!
    child=
    for _ in {1..100}; do
      child=$(pgrep -P "$call" -f zova-display-check || true)
      [ -n "$child" ] && break
      sleep 0.05
    done
    [ -n "$child" ] || { echo "zova started no check"; kill $call; failed=1; continue; }
    sleep 0.2
    kill -$signal $call
    wait $call || true
    gone "$child" || { echo "the check's program ($child) outlives zova"; kill -KILL $child; failed=1; }
  done
  ;;
x-plugin-library)
  own_xvfb
  mkdir -p broken
  : >broken/libxcb-icccm.so.4
  check "Qt cannot start its platform: *Qt platform plugin \"xcb\"*" DISPLAY=":$number" \
    LD_LIBRARY_PATH="$work/broken"
  ;;
runtime-folder)
  own_xvfb
  mkdir -p tmp
  for signal in INT TERM HUP; do
    echo "== SIG$signal during a windowed call"
    printf 'page' >doc.txt
    # A job started with job control keeps SIGINT as zova finds it at a terminal.
    set -m
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" DISPLAY=":$number" "$zova" call ZovaTest.ZoTest \
      AskName --doc doc.txt >out.txt 2>err.txt </dev/null &
    call=$!
    set +m
    for _ in {1..200}; do
      compgen -G "tmp/zova-runtime-*" >/dev/null && break
      sleep 0.05
    done
    # The window is up once zova waits in it.
    sleep 1
    kill -$signal $call
    status=0
    wait $call || status=$?
    cat err.txt
    [ "$status" -eq $((128 + $(kill -l $signal))) ] ||
      { echo "zova ended with $status, not by SIG$signal"; failed=1; }
    if compgen -G "tmp/zova-runtime-*" >/dev/null; then
      echo "the runtime folder is left:" tmp/zova-runtime-*
      rm -rf tmp/zova-runtime-*
      failed=1
    fi
  done
  ;;
wayland-plugin)
  if compgen -G "$qt_plugins/platforms/libqwayland*.so" >/dev/null; then
    echo "Qt's Wayland platform plugin is installed in $qt_plugins/platforms: it cannot be left out"
    exit 77
  fi
  fake_display wayland answer "$work/runtime/wayland-1"
  check 'Qt cannot start its platform: Could not find the Qt platform plugin "wayland" in ""' \
    WAYLAND_DISPLAY=wayland-1 QT_PLUGIN_PATH="$work/no-plugins"
  ;;
wayland-silent)
  fake_display wayland silent "$work/runtime/wayland-1"
  check "the Wayland display wayland-1 does not answer within 2 s" WAYLAND_DISPLAY=wayland-1
  ;;
x-cookie | x-tcp)
  for tool in Xvfb xauth; do
    command -v $tool >/dev/null ||
      { echo "$tool is not installed (scripts/setup.sh installs it)"; exit 1; }
  done
  cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  xauth -q -f server.auth add :0 . "$cookie" 2>/dev/null
  if [ "$case" = x-tcp ]; then
    # The server on TCP alone takes a number whose local socket the fake display holds
    # without listening, so that no other server of the tests answers there: the client
    # library then goes on to TCP.
    fake_display x reserve
    fake=$!
    Xvfb ":$number" -auth "$work/server.auth" -listen tcp -nolisten unix -nolisten local \
      >xvfb.log 2>&1 &
    trap "kill $fake $! 2>/dev/null" EXIT
    for _ in {1..300}; do
      (: </dev/tcp/127.0.0.1/$((6000 + number))) 2>/dev/null && break
      sleep 0.1
    done
  else
    exec 3>display
    Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp >xvfb.log 2>&1 &
    trap "kill $! 2>/dev/null" EXIT
    for _ in {1..300}; do [ -s display ] && break; sleep 0.1; done
    [ -s display ] || { echo "Xvfb did not start:"; cat xvfb.log; exit 1; }
    number=$(head -n1 display)
  fi
  xauth -q -f user.auth add ":$number" . "$cookie" 2>/dev/null
  if [ "$case" = x-tcp ]; then
    echo "== a server on TCP alone"
    env DISPLAY=":$number" XAUTHORITY="$work/user.auth" \
      "$expect" 0 stdout "" timeout 60 "$zova" run --gui s.zova || failed=1
    exit $failed
  fi
  mkdir -p home
  cp user.auth home/.Xauthority
  xauth -q -f wrong.auth add ":$number" . 0123456789abcdef0123456789abcdef 2>/dev/null
  echo "== the user's cookie"
  env DISPLAY=":$number" XAUTHORITY="$work/user.auth" \
    "$expect" 0 stdout "" timeout 60 "$zova" run --gui s.zova || failed=1
  check "the display :$number refuses the connection: Invalid MIT-MAGIC-COOKIE-1 key" \
    DISPLAY=":$number" XAUTHORITY="$work/wrong.auth"
  check "the display :$number refuses the connection: Authorization required, but no authorization protocol specified" \
    DISPLAY=":$number"
  echo "== the cookie of HOME's .Xauthority"
  env -u XAUTHORITY HOME="$work/home" DISPLAY=":$number" \
    "$expect" 0 stdout "" timeout 60 "$zova" run --gui s.zova || failed=1
  # An empty XAUTHORITY names no file, as neither it nor HOME does: HOME's is not read.
  check "the display :$number refuses the connection: Authorization required, but no authorization protocol specified" \
    XAUTHORITY= HOME="$work/home" DISPLAY=":$number"
  check "the display :$number refuses the connection: Authorization required, but no authorization protocol specified" \
    -u XAUTHORITY -u HOME DISPLAY=":$number"
  # A screen the server has not got.
  check "the display :$number.1 has no screen 1" DISPLAY=":$number.1" XAUTHORITY="$work/user.auth"
  ;;
*)
  echo "unknown case $case"
  exit 2
  ;;
esac
exit $failed
