#!/usr/bin/env bash
# Works the wizards' windows as a person does: `zova call --gui` on a display of its own
# (Xvfb), driven with real X input (xdotool), each flow ending with the document's bytes.
# Usage: x-flows.sh ZOVA SCREENFILE WORKDIR [FLOW...]   (no FLOW: every flow of the table
# below; SCREENFILE: the reader of the server's screen file, built with the tests)
# A tool that is missing, or that is not the one the flows need, fails the test with a line
# that names it (scripts/setup.sh installs them).
set -u
zova=$1 screen_file=$2 work=$3
shift 3
missing() { echo "x-flows: $1 is not installed (scripts/setup.sh installs $2)"; exit 1; }
command -v Xvfb >/dev/null || missing Xvfb xvfb
command -v xdotool >/dev/null || missing xdotool xdotool
for tool in cat chmod cmp grep head kill mkdir nproc od rm sleep touch; do
  command -v "$tool" >/dev/null || missing "$tool" "coreutils, diffutils and grep"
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
for _ in {1..300}; do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || {
  echo "x-flows: Xvfb ($(command -v Xvfb)) did not start"
  cat "$work/xvfb.log"
  exit 1
}
export DISPLAY=:$(head -n1 "$work/display")
screen=$work/screen/Xvfb_screen0
size=$("$screen_file" "$screen" size) || {
  echo "x-flows: Xvfb ($(command -v Xvfb)) keeps no screen file that $screen_file reads"
  exit 1
}
[ "$size" = "1280 1024" ] || { echo "x-flows: Xvfb's screen file shows $size, not 1280 1024"; exit 1; }
[ "$(xdotool getdisplaygeometry 2>&1)" = "1280 1024" ] || {
  echo "x-flows: xdotool ($(command -v xdotool)) does not work the display $DISPLAY:" \
    "$(xdotool getdisplaygeometry 2>&1 | head -n1)"
  exit 1
}

fail() {
  echo "FAIL [$flow]: $*"
  [ -f "$work/$flow.err" ] && cat "$work/$flow.err"
  "$screen_file" "$screen" png "$work/$flow.png" && echo "screen: $work/$flow.png"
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
  drawn() {
    colours=$("$screen_file" "$screen" colours "$X" "$Y" "$WIDTH" "$HEIGHT") &&
      [ "${colours:-0}" -gt 8 ]
  }
  until_true 30 drawn || fail "window left unpainted ($colours colours)"
  "$screen_file" "$screen" png "$work/$flow.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
}

# How many pixels of the current window show COLOUR (RRGGBB), as the screen shows them.
pixels_of() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$current")"
  "$screen_file" "$screen" count "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"
}

keys() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

# Starts `zova run --gui` on a script (printf format) of its own.
start_script() {
  printf "$1" >"$work/$flow.zova"
  "$zova" run --gui "$work/$flow.zova" >"$work/$flow.out" 2>"$work/$flow.err" &
  call=$!
}

# Waits for the script to end with status 0 and to have printed LINE.
script_printed() {
  ended_with 0
  grep -qxF "$1" "$work/$flow.out" || fail "printed: $(cat "$work/$flow.out")"
}

# Fills the four host and address boxes of the e-mail directive's first page (`focused`:
# the first box has the focus already).
email_addresses() {
  [ "${1:-}" = focused ] || keys alt+1
  type_text h1
  keys alt+2
  type_text h2
  keys alt+3
  type_text a1
  keys alt+4
  type_text a2
}

# Opens the script dialog on an empty document, its source (a.js) and object (window) typed.
script_for_window() {
  start ZovaScript.ZoScrPad CreateScript '' 0
  window "Zova Codelle Pad"
  keys alt+s
  type_text a.js
  keys alt+f
  type_text window
}

# Starts the call on a fresh document holding TEXT (printf format), the caret at SEL.
start() {
  local progid=$1 member=$2 text=$3 sel=$4
  shift 4
  printf "$text" >"$work/$flow.html"
  "$zova" call "$progid" "$member" --doc "$work/$flow.html" --sel "$sel" --gui "$@" \
    >"$work/$flow.out" 2>"$work/$flow.err" &
  call=$!
}

# Waits for zova to end, with STATUS.
ended_with() {
  local got
  gone() { ! kill -0 "$call" 2>/dev/null; }
  until_true 60 gone || fail "zova still runs"
  wait "$call"
  got=$?
  call=
  [ "$got" -eq "$1" ] || fail "exit $got, expected $1"
}

# Waits for the call to end with STATUS and the document to hold TEXT (printf format).
ends() {
  local status=$1 text=$2
  ended_with "$status"
  printf "$text" >"$work/$flow.expected"
  cmp "$work/$flow.expected" "$work/$flow.html" ||
    fail "document: $(od -c "$work/$flow.html" | head -5)"
}

# Keeps every core busy while a flow runs: windows must paint on a loaded machine too.
load() {
  local i
  for ((i = 0; i < $(nproc); i++)); do
    (while :; do :; done) &
    busy+=($!)
  done
}

flows=(combo-typing combo-list-pick combo-arrow-keys escape-closes destroyed-outside
  spin-arrow-keys catalogue-enter-nested-busy option-access-key drop-down-list-arrow
  check-box-access-key tab-strip-arrow-keys list-view-end-key combo-tab-leaves-selection
  combo-tab-after-pick access-key-without-target list-first-down option-arrow-keys
  option-group-tab run-at-arrow-keys tabbed-first-field tabbed-control-keys
  tab-strip-control-keys selection-without-focus folder-picker-in-french
  folder-picker-drive-path file-picker-drive-path save-picker-drive-path
  save-dialog-name-key save-dialog-name-key-in-french
  open-list-constructor open-list-event open-list-operator open-list-label-click
  open-list-colour open-list-end-constructor open-list-end-variable open-list-page-colour
  open-list-page-chosen
  locked-variable-first-field combo-selection-without-focus
  run-gui-first-field ctrl-tab-script-box ctrl-tab-tabbed-message extension-arrow-keys
  date-utc-year-margin)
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
  combo-list-pick) # Picked from the open list, where nothing is chosen: Alt+Down opens it
    # with no entry framed, the first Down chooses the first variable, Enter takes it.
    start ZovaSsi.ZoSsi SsiEcho '' 0
    window "SSI+ : Echo"
    keys alt+Down Down Return
    keys alt+i
    ends 0 '<!--#echo var="ACCEPT_LANGUAGE"-->\n' ;;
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
    # into at once; its loop goes into the script, the script into the document. The
    # dialog opens on its first field, the language; five Tabs reach the catalogue.
    load
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    painted
    keys Tab Tab Tab Tab Tab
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
    email_addresses
    keys alt+1 shift+Tab Right alt+s
    type_text Hi
    keys alt+i
    ends 0 '<!--#email fromhost="h1" tohost="h2" fromaddress="a1" toaddress="a2" message="" subject="Hi" sender="" replyto="" cc="" inreplyto="" id=""-->\n' ;;
  list-view-end-key) # The tabbed dialog opens on its folder page with the focus on the
    # page's first field, the folder tree; Tab reaches the list view of the folder's files,
    # where End picks the last, the link the call reports (the member writes nothing itself),
    # made relative to the page that will hold it.
    mkdir -p "$work/site" && touch "$work/site/a.html" "$work/site/b.html"
    start ZovaLinkmoorBuilder.ZoUrlBdr CreateLink 'kept' 0 "$work/site" "$work/site/i.html" true true
    window "Zova Linkmoor Builder"
    keys Tab End
    keys alt+i
    ends 3 'kept'
    grep -qxF "event ZoUrlBdr.NewLinkCreated(\"b.html\", \"\")" "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  combo-tab-leaves-selection) # Tab leaves an editable combo box whose text is selected
    # (Shift+Tab came back into it): Space presses Insert, which has the focus then.
    start ZovaSsi.ZoSsi SsiEcho '' 0
    window "SSI+ : Echo"
    type_text AB
    keys Tab shift+Tab Tab space
    ends 0 '<!--#echo var="AB"-->\n' ;;
  combo-tab-after-pick) # onBlur picked with the arrows in the event box, whose text
    # Shift+Tab selects on coming back: Tab leaves it, and Q reaches the Run At group.
    script_for_window
    keys alt+v Down Down Down Down Tab shift+Tab Tab
    type_text Q
    keys alt+i
    ends 0 '<script language="JavaScript" src="a.js" for="window" event="onBlur">\n<!-- Hide the script for Html 2.0 browsers\n\n// -->\n</script>' ;;
  access-key-without-target) # Alt+I while Insert is disabled types nothing.
    start ZovaJScript.ZoJScript jscVar '' 0
    window "Var"
    type_text v1
    keys alt+i alt+v
    type_text 5
    keys alt+i
    ends 0 'var v1 = 5' ;;
  list-first-down) # Tab brings the focus into the list view of the folder's files, where
    # nothing is chosen: the first Down chooses the first file.
    mkdir -p "$work/site" && touch "$work/site/a.html" "$work/site/b.html" "$work/site/c.html"
    start ZovaLinkmoorBuilder.ZoUrlBdr CreateLink 'kept' 0 "$work/site" "$work/site/i.html" true true
    window "Zova Linkmoor Builder"
    keys Tab Down alt+i
    ends 3 'kept'
    grep -qxF "event ZoUrlBdr.NewLinkCreated(\"a.html\", \"\")" "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  option-arrow-keys) # The file comes from the link wizard: the dialog opens on the file
    # button, past its locked box; the wizard opens on its local page, for the document is
    # a local file, and Ctrl+Tab brings its external one. Shift+Tab enters the group on its
    # chosen option (CMD); Down chooses the next (CGI).
    start ZovaSsi.ZoSsi SsiExec '' 0
    window "SSI+ : Exec"
    keys space
    window "Zova Linkmoor Builder"
    keys ctrl+Tab alt+u
    type_text x.cgi
    keys alt+i
    window "SSI+ : Exec"
    keys alt+u shift+Tab Down alt+i
    ends 0 '<!--#exec cgi="x.cgi"-->\n' ;;
  option-group-tab) # Tab enters the Run At group on its chosen option (Client): Space
    # keeps it chosen.
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    keys alt+s
    type_text a.js
    keys alt+f Tab space alt+i
    ends 0 '<script language="JavaScript" src="a.js">\n<!-- Hide the script for Html 2.0 browsers\n\n// -->\n</script>' ;;
  run-at-arrow-keys) # Right in the Run At group chooses the next option: Server, then
    # Client again.
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    keys alt+s
    type_text a.js
    keys alt+e Right alt+i
    ends 0 '<script language="JavaScript" src="a.js">\n<!-- Hide the script for Html 2.0 browsers\n\n// -->\n</script>' ;;
  tabbed-first-field) # The link wizard opens on its external page with the focus on its
    # first field, the resource type, where H chooses http://; the host follows, and the
    # link goes back.
    start ZovaLinkmoorBuilder.ZoUrlBdr CreateExternalLink 'kept' 0 true false
    window "Zova Linkmoor Builder"
    type_text h
    keys alt+h
    type_text ex.org
    keys alt+i
    ends 3 'kept'
    grep -qxF 'event ZoUrlBdr.NewLinkCreated("http://ex.org", "")' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  tabbed-control-keys) # Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp switch
    # the pages, from the folder page to the external one, where the link is typed.
    mkdir -p "$work/site"
    start ZovaLinkmoorBuilder.ZoUrlBdr CreateLink 'kept' 0 "$work/site" "$work/site/i.html" true true
    window "Zova Linkmoor Builder"
    keys ctrl+Tab ctrl+Tab ctrl+shift+Tab ctrl+Next ctrl+Prior alt+u
    type_text x.html
    keys alt+i
    ends 3 'kept'
    grep -qxF 'event ZoUrlBdr.NewLinkCreated("x.html", "")' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  tab-strip-control-keys) # Ctrl+PageDown and Ctrl+Tab switch a tab strip's pages too:
    # the subject is typed on the second.
    start ZovaSsi.ZoSsi SsiEmail '' 0
    window "SSI+ : Email"
    email_addresses
    keys ctrl+Next ctrl+Tab ctrl+Tab alt+s
    type_text Hi
    keys alt+i
    ends 0 '<!--#email fromhost="h1" tohost="h2" fromaddress="a1" toaddress="a2" message="" subject="Hi" sender="" replyto="" cc="" inreplyto="" id=""-->\n' ;;
  selection-without-focus) # A box that has lost the focus keeps its selection, drawn as
    # inactive: with the same text selected in two boxes, only the box with the focus shows
    # the selection colour (the style's, 308cc6).
    start ZovaSsi.ZoSsi SsiEmail '' 0
    window "SSI+ : Email"
    keys alt+1
    type_text hh
    keys alt+2
    type_text hh
    keys shift+Tab
    one=0 shown=0
    selected_once() { one=$(pixels_of 308cc6) && [ "$one" -gt 0 ]; }
    until_true 10 selected_once || fail "no selection shown in the first box"
    keys Tab
    # One box's worth: the blinking caret may cover a few of its pixels in either reading,
    # where two boxes drawn focused would show twice as many.
    selected_in_one_box() {
      shown=$(pixels_of 308cc6) && [ "$shown" -gt 0 ] && [ $((shown * 4)) -le $((one * 5)) ] &&
        [ $((shown * 5)) -ge $((one * 4)) ]
    }
    until_true 10 selected_in_one_box || fail "$shown pixels of selection, not $one: two boxes look focused"
    keys Escape
    ends 3 '' ;;
  folder-picker-in-french) # The folder picker of a French control speaks French, opens
    # at the root of drive C: and gives the folder typed into it as a drive path.
    mkdir -p "$work/drive-c/docs"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaSystem.ZoSystem BrowseForFolder '' 0 --lang 1 0
    window "Sélectionnez le nouveau dossier:"
    painted
    type_text docs
    keys Return
    ends 3 ''
    grep -qxF 'ZoSystem.BrowseForFolder -> "C:\\docs"' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  folder-picker-drive-path) # The folder picker takes a folder typed as it shows them: a
    # drive path, written in another case, then a path with backslashes from the folder shown.
    mkdir -p "$work/drive-c/docs/deep"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaSystem.ZoSystem BrowseForFolder '' 0 0
    window "Select the new folder:"
    type_text 'c:\DOCS'
    keys Return
    ends 3 ''
    grep -qxF 'ZoSystem.BrowseForFolder -> "C:\\docs"' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaSystem.ZoSystem BrowseForFolder '' 0 0
    window "Select the new folder:"
    type_text 'docs\deep'
    keys Return
    ends 3 ''
    grep -qxF 'ZoSystem.BrowseForFolder -> "C:\\docs\\deep"' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  file-picker-drive-path) # The link wizard's file picker takes the full drive path of an
    # existing file, then a path with backslashes from the folder it shows.
    mkdir -p "$work/drive-c/Site/sub"
    touch "$work/drive-c/Site/sub/page.inc" "$work/drive-c/Site/sub/other.inc"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaLinkmoorBuilder.ZoUrlBdr CreateExternalLink 'kept' 0 \
      true true --init-dir 'C:\Site'
    window "Zova Linkmoor Builder"
    keys alt+f Tab space
    window "Open a file"
    type_text 'C:\site\SUB\page.inc'
    keys Return
    window "Zova Linkmoor Builder"
    keys Tab space
    window "Open a file"
    type_text 'sub\other.inc'
    keys Return
    window "Zova Linkmoor Builder"
    keys alt+i
    ends 3 'kept'
    grep -qxF 'event ZoUrlBdr.NewLinkCreated("other.inc", "")' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  save-picker-drive-path) # The script dialog's save picker (six Tabs reach the script box)
    # takes a new file's drive path, then a path with backslashes from the folder it shows:
    # the script is written to each.
    mkdir -p "$work/drive-c/sub"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaScript.ZoScrPad CreateScript '' 0 --init-dir 'C:\'
    window "Zova Codelle Pad"
    keys Tab Tab Tab Tab Tab Tab
    type_text 'x = 1'
    keys alt+a
    window "Save the script as"
    type_text 'C:\SUB\one.js'
    keys Return
    window "Zova Codelle Pad"
    keys alt+a
    window "Save the script as"
    type_text 'sub\two.js'
    keys Return
    window "Zova Codelle Pad"
    keys Escape
    ends 3 ''
    for saved in one two; do
      grep -qF 'x = 1' "$work/drive-c/sub/$saved.js" ||
        fail "sub/$saved.js: $(cat "$work/drive-c/sub/$saved.js" 2>&1)"
    done ;;
  save-dialog-name-key) # Alt+F in the save dialog reaches the name box, not the chosen
    # extension; the name typed there is saved with that extension (Alt+S).
    mkdir -p "$work/drive-c"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaLinkmoorBuilder.ZoUrlBdr SaveFile 'kept' 0 'C:\' 7
    window "Save the file as"
    keys alt+t alt+f
    type_text page
    keys alt+s
    ends 3 'kept'
    grep -qxF 'event ZoUrlBdr.FileSaved("C:\\page.sht")' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  save-dialog-name-key-in-french) # The same in French: Alt+F ("Nom du fichier"), then
    # Alt+E ("Enregistrer"), which the extension's frame no longer shares.
    mkdir -p "$work/drive-c"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaLinkmoorBuilder.ZoUrlBdr SaveFile 'kept' 0 'C:\' 7 \
      --lang 1
    window "Enregistrer le fichier sous"
    keys alt+f
    type_text page
    keys alt+e
    ends 3 'kept'
    grep -qxF 'event ZoUrlBdr.FileSaved("C:\\page.htm")' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  open-list-constructor) # Nothing chosen: the open list's first Down chooses Array().
    start ZovaJScript.ZoJScript jscNew '' 0
    window "New"
    keys alt+Down Down Return alt+i
    ends 0 'new Array()' ;;
  open-list-event) # The script dialog's event list: the first Down chooses onAbort.
    script_for_window
    keys alt+v alt+Down Down Return alt+i
    ends 0 '<script language="JavaScript" src="a.js" for="window" event="onAbort">\n<!-- Hide the script for Html 2.0 browsers\n\n// -->\n</script>' ;;
  open-list-operator) # The operators of the ODBC statement, enabled by the boxes above
    # them (Tab leaves the multi-line Select box): the first Down chooses =.
    start ZovaSsi.ZoSsi SsiOdbcStatement '' 0
    window "SSI+ : ODBC Sql Statement"
    type_text a
    keys Tab
    type_text t
    keys Tab
    type_text w
    keys Tab alt+Down Down Return Tab
    type_text 1
    keys alt+i
    ends 0 '<!--#select "a from t where w = 1"-->\n' ;;
  open-list-label-click) # A click on the arrow opens the list of labels with none framed:
    # the first Down chooses the first label. The script queues nothing for the form.
    printf 'alpha\nbeta\ngamma\n' >"$work/labels.txt"
    start_script "drive C \"$work\"\nnew S \"ZovaSsi.ZoSsi\"\ndoc D\nset S.HtmlDocument D\nset S.LabelFileName \"C:\\\\\\\\labels.txt\"\ncall S.SsiGoto\nshow D\n"
    window "SSI+ : Goto"
    # The arrow at the right end of the box, 237 by 27 pixels into the window.
    xdotool mousemove --window "$current" 237 27 click 1
    keys Down Return alt+i
    script_printed 'D.Text = "<!--#goto=\"alpha\"-->\r\n"' ;;
  open-list-colour) # The colour list: the first Down chooses Aliceblue.
    start ZovaJScript.ZoJScript jscStringFontColor '' 0
    window "String.fontcolor()"
    type_text msg
    keys alt+o alt+Down Down Return alt+i
    ends 0 'msg.fontcolor("Aliceblue")' ;;
  open-list-end-constructor) # Nothing chosen: End in the open list chooses the last
    # constructor, as in a list box.
    start ZovaJScript.ZoJScript jscNew '' 0
    window "New"
    keys alt+Down End Return alt+i
    ends 0 'new String()' ;;
  open-list-end-variable) # End in the open list of variables chooses the last.
    start ZovaSsi.ZoSsi SsiEcho '' 0
    window "SSI+ : Echo"
    keys alt+Down End Return alt+i
    ends 0 '<!--#echo var="SERVER_SOFTWARE"-->\n' ;;
  open-list-page-colour) # Page Down in the open colour list, which shows twelve colours,
    # goes a page down from the top: the twelfth colour.
    start ZovaJScript.ZoJScript jscStringFontColor '' 0
    window "String.fontcolor()"
    type_text msg
    keys alt+o alt+Down Next Return alt+i
    ends 0 'msg.fontcolor("Brown")' ;;
  open-list-page-chosen) # With a colour chosen, the page keys go a page from it, as in a
    # list box: Down, Down and Down choose the third colour, two Page Downs go two pages of
    # eleven on; reopened there, Page Up goes back a page, to the fourteenth.
    start ZovaJScript.ZoJScript jscStringFontColor '' 0
    window "String.fontcolor()"
    type_text msg
    keys alt+o alt+Down Down Down Down Next Next Return
    keys alt+Down Prior
    "$screen_file" "$screen" png "$work/$flow.png"
    keys Return alt+i
    ends 0 'msg.fontcolor("Cadetblue")' ;;
  locked-variable-first-field) # A wizard opened on a selected name shows it locked, and
    # the focus goes to the first field after it: what is typed at once is the argument.
    for wizard in "jscDateSetDate|Date.setDate()|d.setDate(7)" \
      "jscStringCharAt|String.charAt()|d.charAt(7)" "jscArraySort|Array.sort|d.sort(7)" \
      "jscStringIndexOf|String.indexOf()|d.indexOf(\"7\",0)"; do
      IFS='|' read -r member title written <<<"$wizard"
      start ZovaJScript.ZoJScript "$member" 'd' 0:1
      window "$title"
      type_text 7
      keys alt+i
      ends 0 "$written"
    done ;;
  combo-selection-without-focus) # An editable combo box that has lost the focus draws its
    # selection as inactive: once Tab has gone on to Insert, no pixel shows the selection
    # colour.
    start ZovaSsi.ZoSsi SsiEcho '' 0
    window "SSI+ : Echo"
    type_text hhhh
    keys Tab shift+Tab
    shown=0
    selected_once() { shown=$(pixels_of 308cc6) && [ "$shown" -gt 0 ]; }
    until_true 10 selected_once || fail "no selection shown in the combo box"
    keys Tab
    unselected() { shown=$(pixels_of 308cc6) && [ "$shown" -eq 0 ]; }
    until_true 10 unselected || fail "$shown pixels of selection colour: the combo box looks focused"
    keys Escape
    ends 3 '' ;;
  run-gui-first-field) # Under `zova run --gui`, a tabbed form the script queues nothing for
    # opens with the focus on its first field, not on the tab bar: the text typed at once
    # into the e-mail directive is the first host.
    start_script 'new S "ZovaSsi.ZoSsi"\ndoc D\nset S.HtmlDocument D\ncall S.SsiEmail\nshow D\n'
    window "SSI+ : Email"
    email_addresses focused
    keys alt+i
    script_printed 'D.Text = "<!--#email fromhost=\"h1\" tohost=\"h2\" fromaddress=\"a1\" toaddress=\"a2\" message=\"\" subject=\"\" sender=\"\" replyto=\"\" cc=\"\" inreplyto=\"\" id=\"\"-->\r\n"'
    # The link wizard opens on the folder tree, whence Tab reaches the list of files.
    mkdir -p "$work/drive-c/site" && touch "$work/drive-c/site/a.html" "$work/drive-c/site/b.html"
    start_script "drive C \"$work/drive-c\"\nnew U \"ZovaLinkmoorBuilder.ZoUrlBdr\"\ncall U.CreateLocalLink \"C:\\\\\\\\site\" \"C:\\\\\\\\site\\\\\\\\i.html\" true true\n"
    window "Zova Linkmoor Builder"
    keys Tab End alt+i
    script_printed 'event U.NewLinkCreated("b.html", "")' ;;
  ctrl-tab-script-box) # Ctrl+Tab types a tab into the script box (six Tabs reach it).
    start ZovaScript.ZoScrPad CreateScript '' 0
    window "Zova Codelle Pad"
    keys Tab Tab Tab Tab Tab Tab
    type_text a
    keys ctrl+Tab
    type_text b
    keys alt+i
    ends 0 '<script language="JavaScript">\n<!-- Hide the script for Html 2.0 browsers\na\tb\n\n// -->\n</script>' ;;
  ctrl-tab-tabbed-message) # In a multi-line box of a form with pages too, Ctrl+Tab types
    # a tab and leaves the page as it is.
    start ZovaSsi.ZoSsi SsiEmail '' 0
    window "SSI+ : Email"
    email_addresses
    keys ctrl+Next alt+m
    type_text a
    keys ctrl+Tab
    type_text b
    keys alt+i
    ends 0 '<!--#email fromhost="h1" tohost="h2" fromaddress="a1" toaddress="a2" message="a\tb" subject="" sender="" replyto="" cc="" inreplyto="" id=""-->\n' ;;
  extension-arrow-keys) # The save dialog's nine extensions: Tab enters the group on its
    # chosen one (Htm), Down, Down and Up choose the next twice and the previous once (Sht).
    # Tab reaches Save.
    mkdir -p "$work/drive-c/site"
    ZOVA_DRIVES="C=$work/drive-c" start ZovaLinkmoorBuilder.ZoUrlBdr SaveFile 'kept' 0 'C:\site' 7
    window "Save the file as"
    keys Tab Tab
    type_text pg
    keys Tab Down Down Up Tab space
    ends 3 'kept'
    grep -qxF 'event ZoUrlBdr.FileSaved("C:\\site\\pg.sht")' "$work/$flow.out" ||
      fail "reported: $(cat "$work/$flow.out")" ;;
  date-utc-year-margin) # The year box of Date.UTC, which has the focus with its four digits
    # selected, shows them within its inner margin: the selection colour starts three
    # pixels inside the box (at 96 dots an inch, 32 pixels into the window), not at its
    # frame.
    start ZovaJScript.ZoJScript jscDateUTC '' 0
    window "Date.UTC()"
    painted
    eval "$(xdotool getwindowgeometry --shell "$current")"
    inside=0 edge=0
    margin_kept() {
      inside=$("$screen_file" "$screen" count 308cc6 $((X + 32)) $((Y + 60)) 36 30) &&
        edge=$("$screen_file" "$screen" count 308cc6 $((X + 32)) $((Y + 60)) 3 30) &&
        [ "$inside" -gt 0 ] && [ "$edge" -eq 0 ]
    }
    until_true 10 margin_kept || fail "$edge of $inside pixels of the selection lie at the box's frame"
    keys Escape
    ends 3 '' ;;
  *) fail "no such flow" ;;
  esac
  [ ${#busy[@]} -gt 0 ] && { kill "${busy[@]}" 2>/dev/null; wait "${busy[@]}" 2>/dev/null; busy=(); }
done
echo "all flows passed"
