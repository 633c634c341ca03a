#!/usr/bin/env bash
# Works the wizards' windows as a person does: `zova call --gui` on a display of its own
# (Xvfb), driven with real X input (xdotool), each flow ending with the document's bytes.
# Usage: x-flows.sh ZOVA WORKDIR [FLOW...]   (no FLOW: every flow of the table below)
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's convert is missing.
set -u
zova=$1 work=$2
shift 2
for tool in Xvfb xdotool convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# A display of our own, on a free number; ended with the test.
exec 3>"$work/display"
# The server keeps its screen in a file: the pixels a person sees. It does not reset when
# its last client leaves between two flows, or the next flow's window could find it gone.
mkdir -p "$work/screen"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -fbdir "$work/screen" \
  >"$work/xvfb.log" 2>&1 &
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
  convert "xwd:$work/screen/Xvfb_screen0" "$work/$flow.png" && echo "screen: $work/$flow.png"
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

# Fails unless the screen shows the current window drawn: more than a few colours where
# it lies (not left black or blank). The screen is read as the server shows it, not
# through the window, which would give the window's drawing even where it never showed.
painted() {
  local colours= X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$current")"
  colours() {
    colours=$(convert "xwd:$work/screen/Xvfb_screen0" -crop "${WIDTH}x${HEIGHT}+$X+$Y" \
      -format %k info:)
  }
  drawn() { colours && [ "${colours:-0}" -gt 8 ]; }
  until_true 30 drawn || fail "window left unpainted ($colours colours)"
  convert "xwd:$work/screen/Xvfb_screen0" -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$work/$flow.png"
}

keys() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

# Starts the call on a fresh document holding TEXT (printf format), the caret at SEL.
start() {
  local progid=$1 member=$2 text=$3 sel=$4
  shift 4
  printf "$text" >"$work/$flow.html"
  "$zova" call "$progid" "$member" --doc "$work/$flow.html" --sel "$sel" --gui "$@" \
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
  spin-arrow-keys catalogue-enter-nested-busy option-access-key drop-down-list-arrow
  check-box-access-key tab-strip-arrow-keys list-view-end-key)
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
  catalogue-enter-nested-busy) # By keyboard alone: Enter on a catalogue leaf opens its
    # wizard over the script dialog, drawn at once although every core is busy and typed
    # into at once; its loop goes into the script, the script into the document.
    load
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    painted
    keys Tab Tab Tab Tab Tab Tab Tab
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
  option-access-key) # An option button's access key chooses it: the script runs at the
    # server, not at the client chosen at first.
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    keys alt+s
    type_text a.js
    keys alt+e
    keys alt+i
    ends 0 '<script language="JavaScript" src="a.js" runat=server>\n<!-- Hide the script for Html 2.0 browsers\n\n// -->\n</script>' ;;
  drop-down-list-arrow) # Down in a drop-down list that takes no typing picks the next item.
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    keys alt+s
    type_text a.js
    keys alt+l Down
    keys alt+i
    ends 0 '<script language="JavaScript1.1" src="a.js">\n<!-- Hide the script for Html 2.0 browsers\n\n// -->\n</script>' ;;
  check-box-access-key) # A check box's access key ticks it: the else clause is written.
    start ZovaJScript.ZoJScript jscIfElse '' 0
    window "If.. Else..."
    keys alt+n
    type_text a
    keys alt+e
    keys alt+i
    ends 0 'if (a) {\nInsert If statements here\n}\nelse {\nInsert Else statements here\n}' ;;
  tab-strip-arrow-keys) # The arrows in the tab strip switch its page. Shift+Tab leaves a
    # box whose text the access key selected; the subject is typed on the second page.
    start ZovaSsi.ZoSsi SsiEmail '' 0
    window "SSI+ : Email"
    keys alt+1
    type_text h1
    keys alt+2
    type_text h2
    keys alt+3
    type_text a1
    keys alt+4
    type_text a2
    keys alt+1 shift+Tab Right alt+s
    type_text Hi
    keys alt+i
    ends 0 '<!--#email fromhost="h1" tohost="h2" fromaddress="a1" toaddress="a2" message="" subject="Hi" sender="" replyto="" cc="" inreplyto="" id=""-->\n' ;;
  list-view-end-key) # The tabbed dialog's arrows switch to its second page; End in the list
    # view of the folder's files picks the last, the link the call reports (the member
    # writes nothing itself).
    mkdir -p "$work/site" && touch "$work/site/a.html" "$work/site/b.html"
    start ZovaLinkmoorBuilder.ZoUrlBdr CreateLink 'kept' 0 "$work/site" "$work/site/i.html" true true
    window "Zova Linkmoor Builder"
    keys Right
    keys Tab Tab End
    keys alt+i
    ends 3 'kept'
    grep -qxF "event ZoUrlBdr.NewLinkCreated(\"$work/site/b.html\", \"\")" "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  *) fail "no such flow" ;;
  esac
  [ ${#busy[@]} -gt 0 ] && { kill "${busy[@]}" 2>/dev/null; wait "${busy[@]}" 2>/dev/null; busy=(); }
done
echo "all flows passed"
