#!/usr/bin/env bash
# Works the wizards' windows as a person does: `zova call --gui` on a display of its own
# (Xvfb), driven with real X input (xdotool), each flow ending with the document's bytes.
# Usage: x-flows.sh ZOVA WORKDIR [FLOW...]   (no FLOW: every flow of the table below)
# Exits 77 (skipped) when Xvfb, xdotool, xwd or ImageMagick's convert is missing.
set -u
zova=$1 work=$2
shift 2
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# A display of our own, on a free number; ended with the test.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
busy=()
cleanup() {
  [ ${#busy[@]} -gt 0 ] && kill "${busy[@]}" 2>/dev/null
  [ -n "${call:-}" ] && kill "$call" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

fail() {
  echo "FAIL [$flow]: $*"
  [ -f "$work/$flow.err" ] && cat "$work/$flow.err"
  xwd -silent -root | convert xwd:- "$work/$flow.png" && echo "screen: $work/$flow.png"
  exit 1
}

# Polls COMMAND until it succeeds, for at most SECONDS.
until_true() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

focused_window_named() {
  local w
  w=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]
}

# Waits until the window with the exact title is shown and has the keyboard.
window() {
  until_true 60 focused_window_named "$1" || fail "no window \"$1\" with the keyboard"
  current=$(xdotool getwindowfocus)
}

# Fails unless the current window shows more than a few colours (not left black or blank).
painted() {
  local colours
  colours() { colours=$(xwd -silent -id "$current" | convert xwd:- -format %k info:); }
  drawn() { colours && [ "${colours:-0}" -gt 8 ]; }
  until_true 30 drawn || fail "window left unpainted ($colours colours)"
}

keys() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }
# A click at a place of the current window (from its top left corner).
click_at() { xdotool mousemove --window "$current" "$1" "$2" click 1; }

# Starts the call on a fresh document holding TEXT (printf format), the caret at SEL.
start() {
  local progid=$1 member=$2 text=$3 sel=$4
  printf "$text" >"$work/$flow.html"
  "$zova" call "$progid" "$member" --doc "$work/$flow.html" --sel "$sel" --gui \
    >"$work/$flow.out" 2>"$work/$flow.err" &
  call=$!
}

# Waits for the call to end with STATUS and the document to hold TEXT (printf format).
ends() {
  local status=$1 text=$2 got
  gone() { ! kill -0 "$call" 2>/dev/null; }
  until_true 60 gone || fail "zova still runs"
  wait "$call"
  got=$?
  call=
  [ "$got" -eq "$status" ] || fail "exit $got, expected $status"
  printf "$text" >"$work/$flow.expected"
  cmp "$work/$flow.expected" "$work/$flow.html" ||
    fail "document: $(od -c "$work/$flow.html" | head -5)"
}

# Keeps every core busy while a flow runs: windows must paint on a loaded machine too.
load() {
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy+=($!)
  done
}

flows=(combo-typing combo-list-pick combo-arrow-keys escape-closes destroyed-outside
  spin-arrow-keys catalogue-enter-nested-busy)
[ $# -gt 0 ] && flows=("$@")
for flow in "${flows[@]}"; do
  echo "flow $flow"
  case $flow in
  combo-typing) # Typed into the editable combo box, which has the focus at once.
    start ZovaSsi.ZoSsi SsiEcho 'hello\n' 0
    window "SSI+ : Echo"
    type_text DATE_GMT
    keys alt+i
    ends 0 '<!--#echo var="DATE_GMT"-->\nhello\n' ;;
  combo-list-pick) # Picked from the open list: Alt+Down, Down, Enter.
    start ZovaSsi.ZoSsi SsiEcho '' 0
    window "SSI+ : Echo"
    keys alt+Down Down Down Return
    keys alt+i
    ends 0 '<!--#echo var="CONTENT_LENGTH"-->\n' ;;
  combo-arrow-keys) # The arrows step through the closed list; typing edits the pick.
    start ZovaSsi.ZoSsi SsiEcho 'x' 1
    window "SSI+ : Echo"
    keys Down Down End BackSpace
    type_text H
    keys alt+i
    ends 0 'x<!--#echo var="AUTH_TYPH"-->\n' ;;
  escape-closes) # Escape is the close box: the call ends as cancelled.
    start ZovaSsi.ZoSsi SsiEcho 'kept' 0
    window "SSI+ : Echo"
    type_text DATE
    keys Escape
    ends 3 'kept' ;;
  destroyed-outside) # A window destroyed from outside ends the call as cancelled.
    start ZovaSsi.ZoSsi SsiEcho 'kept' 0
    window "SSI+ : Echo"
    type_text DATE
    xdotool windowclose "$current"
    ends 3 'kept' ;;
  spin-arrow-keys) # Up and Down in a box bound to a spin button step it.
    start ZovaJScript.ZoJScript jscMathAbs 'y' 0
    window "Math.abs()"
    keys Up Up Up Down
    keys alt+i
    ends 0 'Math.abs(2)y' ;;
  catalogue-enter-nested-busy) # Enter on a catalogue leaf opens its wizard over the
    # script dialog, drawn at once although every core is busy, and typed into at once.
    load
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    painted
    click_at 143 420
    keys Home Down Down Down Down Down Down Right Down Down Down Down Down Down Down Down
    keys Return
    window "For..."
    painted
    type_text "i = 0"
    keys alt+o
    type_text "i < 3"
    keys alt+u
    type_text "i++"
    keys alt+i
    window "Zova Codelle Pad"
    keys alt+i
    ends 0 '<script language="JavaScript">\n<!-- Hide the script for Html 2.0 browsers\nfor (i = 0 ; i < 3 ; i++) {\nInsert statements here\n}\n\n// -->\n</script>' ;;
  *) fail "no such flow" ;;
  esac
  [ ${#busy[@]} -gt 0 ] && { kill "${busy[@]}" 2>/dev/null; wait "${busy[@]}" 2>/dev/null; busy=(); }
done
echo "all flows passed"
