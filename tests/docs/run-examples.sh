#!/usr/bin/env bash
# Runs the examples of the README, docs/zova.md, docs/call-example.md and the manual page
# as they are written, and checks that they print what the pages show. The examples are
# read from the pages each time, so an edited page is checked again as it stands:
#   - a session ("$ command" lines, each followed by what it prints) runs command by
#     command; what a command prints (both streams) must be the lines shown, where a line
#     "..." stands for any lines and "..." in a line for any text; `cat FILE` of a file
#     that is not there shows the file, which is made from the lines shown;
#   - a host script (its first line `doc` or `new`) runs through `zova run`: no `error` or
#     `unanswered` line, and every line said by a `# prints LINE` comment;
#   - the worked example of zova call (the page, the command, the terminal and the page
#     afterwards) and the editors' recipes run as a person would use them, the recipes on
#     pages where an editor's own count of the caret is not the file's, Vim's also on a
#     new file, on names its command line would expand, Emacs's also on a display where
#     zova cannot open windows (why must be shown); both in a terminal on calls that fail
#     (why must stay on the screen);
#   - any other block is commands, run one after the other: each must succeed;
#   - a block listed below with a reason is not run. A block the test does not know fails.
# A part that cannot run on this machine (an editor or tmux missing) is named, and the test
# then ends with status 77, skipped, unless something failed.
# Every command runs in a home of its own, /home/me on the pages, after the README's
# install into ~/.local; what it reads at a prompt is the For wizard's answers.
# Given PAGEs (paths in the source folder), it checks those in place of the documents.
# Usage: run-examples.sh SOURCE-FOLDER BUILD-FOLDER SCRATCH-FOLDER [PAGE...]
set -u
src=$(cd "$1" && pwd) build=$(cd "$2" && pwd) scratch=$3
shift 3
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=(README.md docs/zova.md docs/call-example.md docs/zova.1)
here=$(cd "$(dirname "$0")" && pwd)

declare -A notRun=(
  ["bash scripts/run-example.sh"]="builds the project in build/, the tree this test runs from"
  ["bash scripts/test.sh"]="runs this whole test suite, this test with it"
  ["cmake -S . -B build -DBUILD_TESTING=OFF"]="configures another build of the whole project"
  ["cmake -S . -B build"]="configures and builds the whole project: the build under test is it, installed by the README's commands"
  ["cmake -S . -B build-bench -DZOVA_BENCH=ON -DCMAKE_BUILD_TYPE=Release"]="builds an optimised tree of its own; scripts/test.sh runs each benchmark"
  ["zova run SCRIPT|-                    # run a host script"]="a summary of the verbs, with placeholders; docs/zova.md runs each verb"
  ["Platform/Automation  values, errors, member tables and dispatch, events, property"]="the layout of the sources"
  ["zova VERB [ARGUMENT...]"]="the synopsis"
  ["find_package(Zova 1.0 REQUIRED)"]="lines of the reader's CMakeLists.txt; examples/embed, built below, holds the same"
  ["g++ -std=c++20 editor.cpp \$(pkg-config --cflags --libs zova)"]="editor.cpp stands for the reader's program; examples/embed is built below"
  ["zova call PROGID MEMBER --doc FILE [--sel START[:LENGTH] | --line L --column C | --byte-offset N]"]="the synopsis"
  ["type CIniExp \"i = 0\"       type into a box"]="the prompt's actions with what each does; the worked example types them"
)

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/blocks" "$scratch/runs"
scratch=$(cd "$scratch" && pwd)
home=$(cd "$scratch/home" && pwd)
blocks=$scratch/blocks runs=$scratch/runs
cp "$here"/files/* "$home"/
ln -s "$build" "$home/build"
ln -s "$src/examples" "$home/examples"
export HOME=$home PATH=$home/.local/bin:$PATH LC_ALL=C
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY ZOVA_DRIVES \
  QT_QPA_PLATFORM LANG LC_CTYPE TMUX
# The variables an editor's command names on the pages.
export FILE=page.js OFFSET=120
answers=$home/for-answers

failures=0 missing=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Whether the program $1 is on this machine; if not, names the part $2 that cannot run.
present() {
  command -v "$1" >/dev/null && return 0
  echo "not run: $2: no $1 on this machine"
  missing=$((missing + 1))
  return 1
}

# The code blocks of a page, one file each, in order: indented blocks of Markdown, .EX
# blocks of the manual page (with its escapes read).
extract() {
  local page=$1 name=$2
  case $page in
  *.md)
    awk -v out="$blocks/$name" '
      function flush() {
        while (n > 0 && lines[n] == "") n--
        if (n) { f = sprintf("%s.%03d", out, ++count); for (i = 1; i <= n; i++) print lines[i] > f; close(f) }
        n = 0
      }
      /^    / && (n || blank) { lines[++n] = substr($0, 5); blank = 0; next }
      /^[ \t]*$/ { if (n) lines[++n] = ""; blank = 1; next }
      { flush(); blank = 0 }
      END { flush() }' "$page"
    ;;
  *.1)
    awk -v out="$blocks/$name" '
      /^\.EX$/ { n = 0; inside = 1; next }
      /^\.EE$/ { f = sprintf("%s.%03d", out, ++count); for (i = 1; i <= n; i++) print lines[i] > f; close(f); inside = 0; next }
      inside { gsub(/\\-/, "-"); gsub(/\\e/, "\\"); gsub(/\\\(dq/, "\""); lines[++n] = $0 }' "$page"
    ;;
  esac
}

# Whether the line `got` is the line `want`, "..." in `want` standing for any text.
lineMatches() {
  local want=$1 got=$2 piece
  [[ $want != *...* ]] && { [[ $got == "$want" ]]; return; }
  piece=${want%%...*}
  [[ $got == "$piece"* ]] || return 1
  got=${got#"$piece"} want=${want#*...}
  while [[ $want == *...* ]]; do
    piece=${want%%...*}
    [[ $got == *"$piece"* ]] || return 1
    got=${got#*"$piece"} want=${want#*...}
  done
  [[ $got == *"$want" ]]
}

# Whether the lines got[j...] are the lines want[i...], a line "..." standing for any lines.
linesMatch() {
  local i=$1 j=$2 k
  while ((i < ${#want[@]})); do
    if [[ ${want[i]} =~ ^[[:space:]]*\.\.\.$ ]]; then
      for ((k = j; k <= ${#got[@]}; k++)); do
        linesMatch $((i + 1)) "$k" && return 0
      done
      return 1
    fi
    ((j < ${#got[@]})) && lineMatches "${want[i]}" "${got[j]}" || return 1
    ((i++, j++))
  done
  ((j == ${#got[@]}))
}

# Compares what a command printed (file $2) with the lines a page shows (file $1).
compare() {
  local what=$1 shown=$2 printed=$3
  mapfile -t want <"$shown"
  # A CR before a line's end shows as nothing on a terminal.
  mapfile -t got < <(sed "s|$home|/home/me|g; s/\r$//" "$printed")
  if ! linesMatch 0 0; then
    fail "$what prints what the page does not show"
    echo "--- the page shows:"
    cat "$shown"
    echo "--- it printed:"
    sed "s|$home|/home/me|g" "$printed"
    echo "---"
  fi
}

# A session: "$ command" lines, each followed by what it prints.
runSession() {
  local block=$1 n=0 line command="" heredoc="" shown
  runCommand() {
    [ -n "$command" ] || return 0
    local printed=$runs/$(basename "$block").$n.out
    if [[ $command =~ ^cat\ ([^ ]+)$ && ! -e $home/${BASH_REMATCH[1]} ]]; then
      cp "$shown" "$home/${BASH_REMATCH[1]}"
    fi
    (cd "$home" && bash -c "$command" <"$answers" >"$printed" 2>&1)
    compare "\$ $command" "$shown" "$printed"
  }
  while IFS= read -r line || [ -n "$line" ]; do
    if [ -n "$heredoc" ]; then
      command+=$'\n'$line
      [ "$line" = "$heredoc" ] && heredoc=""
    elif [[ $line == '$ '* ]]; then
      runCommand
      n=$((n + 1)) command=${line#'$ '} shown=$runs/$(basename "$block").$n.shown
      : >"$shown"
      [[ $command =~ \<\<\'?([A-Za-z]+)\'? ]] && heredoc=${BASH_REMATCH[1]}
    else
      printf '%s\n' "$line" >>"$shown"
    fi
  done <"$block"
  runCommand
}

# A host script, run through zova run.
runScript() {
  local block=$1 printed=$runs/$(basename "$1").out said
  (cd "$home" && zova run "$block" >"$printed" 2>&1) || fail "$(head -1 "$block"): status $?"
  grep -E '^(error|unanswered) ' "$printed" && fail "the script $(basename "$block") fails"
  while IFS= read -r said; do
    grep -qxF -- "$said" "$printed" || fail "the script $(basename "$block") does not print: $said"
  done < <(sed -n 's/.*# prints //p' "$block")
}

# Commands, one after the other.
runCommands() {
  local block=$1 printed=$runs/$(basename "$1").out
  (cd "$home" && bash -e "$block" <"$answers" >"$printed" 2>&1) ||
    { fail "the commands of $(basename "$block") ($(head -1 "$block")) fail"; cat "$printed"; }
}

# zova call's worked example: the page, the editor's command, the terminal (the lines
# typed at a prompt "FORM> " are the answers, and the terminal shows them), the page after.
runWorkedExample() {
  local page=$1 command=$2 terminal=$3 after=$4 line text printed=$runs/worked.out
  local -a prompts=() typed=()
  cp "$page" "$home/index.html"
  while IFS= read -r line; do
    if [[ $line =~ ^([A-Za-z0-9_]+\> )(.*)$ ]]; then
      prompts+=("${BASH_REMATCH[1]}") typed+=("${BASH_REMATCH[2]}")
    fi
  done <"$terminal"
  (cd "$home" && FilePath=index.html Line=2 Column=1 bash -c "$(cat "$command")" \
    < <(printf '%s\n' "${typed[@]}") >"$printed.raw" 2>&1)
  text=$(cat "$printed.raw")
  : >"$printed"
  for i in "${!prompts[@]}"; do
    [[ $text == *"${prompts[i]}"* ]] || break
    printf '%s%s%s\n' "${text%%"${prompts[i]}"*}" "${prompts[i]}" "${typed[i]}" >>"$printed"
    text=${text#*"${prompts[i]}"}
  done
  printf '%s\n' "$text" >>"$printed"
  compare "zova call's worked example" "$terminal" "$printed"
  compare "the page the worked example wrote" "$after" "$home/index.html"
}

# The pages the editors' recipes are tried on, one a line: the locale, then the page as a
# printf format whose %s stands where the caret is (before "var total"), then the line end
# the wizard's text takes there. An accented letter stands before the caret, as one
# character or as a letter and its accent; UTF-8 with or without a byte-order mark, or
# Windows-1252; LF or CR LF.
vimPages=(
  'C.UTF-8|<script>\nvar café = 1; %svar total = 0;\n</script>\n|\n'
  'C.UTF-8|<script>\nvar cafe\xcc\x81 = 1; %svar total = 0;\n</script>\n|\n'
  'C|<script>\r\nvar cafe\xcc\x81 = 1; %svar total = 0;\r\n</script>\r\n|\r\n'
  'C.UTF-8|<script>\r\nvar caf\xe9 = 1; %svar total = 0;\r\n</script>\r\n|\r\n'
  'C.UTF-8|\xef\xbb\xbf<script>\nvar cafe\xcc\x81 = 1; %svar total = 0;\n</script>\n|\n'
)
# Emacs's pages are narrowed to the caret's line and those below before the recipe runs.
emacsPages=(
  'C.UTF-8|<!-- one -->\n<!-- two -->\n<script>\nvar cafe\xcc\x81 = 1; %svar total = 0;\n</script>\n|\n'
  'C.UTF-8|\xef\xbb\xbf<!-- one -->\r\n<!-- two -->\r\n<script>\r\nvar café = 1; %svar total = 0;\r\n</script>\r\n|\r\n'
  'C.UTF-8|<!-- one -->\r\n<!-- two -->\r\n<script>\r\nvar caf\xe9 = 1; %svar total = 0;\r\n</script>\r\n|\r\n'
)

# Makes a file of $home (editor.html, or the name given) from a page of the list, and the
# page the wizard should make of it in $runs/editor.want; sets `locale`, `format` and
# `editorFile`.
editorPage() {
  local eol
  IFS='|' read -r locale format eol <<<"$1"
  editorFile=${2:-editor.html}
  printf -v eol '%b' "$eol"
  printf "$format" "" >"$home/$editorFile"
  printf "$format" "for (i = 0 ; i < 10 ; i++) {${eol}Insert statements here${eol}}" >"$runs/editor.want"
}

# Whether the recipe wrote the page at the caret, and shows what it wrote.
checkEditorPage() {
  local what=$1 shown=$2
  cmp -s "$home/$editorFile" "$runs/editor.want" ||
    { fail "$what wrote:"; cat -A "$home/$editorFile"; }
  cmp -s "$shown" "$runs/editor.want" || fail "$what does not show the written page"
}

# A zova that reads the person's answers, first in the PATH of the editors.
answeringZova() {
  mkdir -p "$scratch/editor/bin"
  printf '#!/bin/sh\nexec %q "$@" <%q\n' "$home/.local/bin/zova" "$answers" >"$scratch/editor/bin/zova"
  chmod +x "$scratch/editor/bin/zova"
}

# A Vim mapping, run in Vim on each page with the cursor on "var total"; on a new file,
# which Vim writes empty; on the first page in files whose names Vim's command line would
# read as the current file (%), the alternate file (#) or the previous command (!); and on
# a changed buffer that cannot be written. Then, in a terminal, the mapping on a call that
# fails must leave on the screen why.
runVimRecipe() {
  local block=$1 name page file
  present vim "the Vim recipe $(basename "$block")" || return
  name=$(sed -n 's/^nnoremap <Leader>\([a-z]*\).*/\1/p' "$block")
  answeringZova
  vimMapping() {
    (cd "$home" && PATH=$scratch/editor/bin:$PATH LC_ALL=$locale timeout 60 vim -Nu "$block" -i NONE -n -es \
      -c "call search('var total')" -c "execute \"normal \\\\$name\"" -c 'setlocal nofixeol' \
      -c "w! $runs/editor.buffer" -c 'qa!' "$editorFile" </dev/null >"$runs/vim.$name.out" 2>&1)
    checkEditorPage "the Vim recipe <Leader>$name in $locale on $editorFile: $format" "$runs/editor.buffer"
  }
  for page in "${vimPages[@]}"; do
    editorPage "$page"
    vimMapping
  done
  editorPage 'C.UTF-8|%s|\n' new.html
  rm "$home/new.html"
  vimMapping
  for file in 'c#1.html' '50%!.html'; do
    editorPage "${vimPages[0]}" "$file"
    vimMapping
  done
  # A changed buffer that cannot be written: zova must not work on the file's older text.
  editorPage "${vimPages[0]}"
  (cd "$home" && PATH=$scratch/editor/bin:$PATH timeout 60 vim -Nu "$block" -i NONE -n -es -c 'setlocal readonly' \
    -c 'normal Ax' -c "execute \"normal \\\\$name\"" -c 'qa!' editor.html </dev/null >"$runs/vim.readonly.out" 2>&1)
  printf "$format" "" | cmp -s - "$home/editor.html" ||
    { fail "the Vim recipe calls zova on a buffer it could not write, which wrote:"; cat -A "$home/editor.html"; }
  editorFailures Vim "$(printf '%q -Nu %q -i NONE -n' "$(command -v vim)" "$block")" "\\$name"
}

# The calls that fail in the editors' terminal test, one a line: the editor's PATH (an
# empty folder: zova is not found), the registry's XDG_DATA_HOME (empty: the controls are
# not registered), and patterns of what the screen must show once the recipe is done, in
# Vim and in Emacs.
failingCalls=(
  "$scratch/no-zova|$home/.local/share|zova: (command )?not found|No such file or directory, zova"
  "$scratch/editor/bin|$scratch/unregistered|class ZovaJScript.ZoJScript is not registered|class ZovaJScript.ZoJScript is not registered"
)

# An editor in a terminal of tmux's (a server of the test's own), its recipe run on a call
# that fails: why it failed must be on the screen, and stay there. EDITOR is Vim or Emacs,
# COMMAND starts it on a file (its words quoted for sh), KEYS... run the recipe, as tmux's
# send-keys takes them.
editorFailures() {
  local editor=$1 command=$2 failure bin data said vimSaid emacsSaid server=zova-docs-$$ i
  shift 2
  present tmux "the $editor recipe's failures in a terminal" || return
  for failure in "${failingCalls[@]}"; do
    IFS='|' read -r bin data vimSaid emacsSaid <<<"$failure"
    said=$vimSaid
    [ "$editor" = Emacs ] && said=$emacsSaid
    mkdir -p "$bin"
    editorPage "${vimPages[0]}"
    printf 'cd %q && exec env PATH=%q XDG_DATA_HOME=%q SHELL=/bin/sh LC_ALL=C.UTF-8 %s editor.html\n' \
      "$home" "$bin" "$data" "$command" >"$runs/editor-terminal.sh"
    # (A screen as wide as this keeps Emacs's windows one above the other, each as wide as
    # the screen.)
    tmux -L "$server" -f /dev/null new-session -d -x 150 -y 40 "sh $(printf %q "$runs/editor-terminal.sh")"
    terminalScreen() { tmux -L "$server" capture-pane -p -J; }
    for ((i = 0; i < 300; i++)); do
      [[ $(terminalScreen) == *'var total'* ]] && break
      sleep 0.1
    done
    tmux -L "$server" send-keys "$@"
    for ((i = 0; i < 600; i++)); do
      [[ $(terminalScreen) =~ $said ]] && break
      sleep 0.1
    done
    # What the editor does after the call (a redraw, reading the file again) is done within
    # a second.
    sleep 1
    terminalScreen >"$runs/editor-terminal.screen"
    tmux -L "$server" kill-server
    [[ $(cat "$runs/editor-terminal.screen") =~ $said ]] || {
      fail "the $editor recipe does not leave on the screen why its call failed: $said"
      cat "$runs/editor-terminal.screen"
    }
  done
}

# An Emacs function, run by Emacs in batch on each page, narrowed, with point before
# "var total"; then, in a terminal, the function (M-x zova-call) on a call that fails must
# show why.
runEmacsRecipe() {
  local block=$1 page
  present emacs "the Emacs recipe $(basename "$block")" || return
  answeringZova
  for page in "${emacsPages[@]}"; do
    editorPage "$page"
    (cd "$home" && PATH=$scratch/editor/bin:$PATH LC_ALL=$locale timeout 60 emacs --batch -Q -l "$block" \
      --eval "(progn (find-file \"editor.html\") (search-forward \"var total\")
                (goto-char (match-beginning 0))
                (narrow-to-region (line-beginning-position) (point-max))
                (zova-call \"ZovaJScript.ZoJScript\" \"jscFor\")
                (widen) (write-region nil nil \"$runs/editor.buffer\"))" \
      </dev/null >"$runs/emacs.out" 2>&1)
    checkEditorPage "the Emacs recipe in $locale on $format" "$runs/editor.buffer"
  done
  emacsWithoutWindows "$block"
  # (In a PATH without a compiler, Emacs's compiling of its own code in the background
  # would only fill half the screen with its warnings.)
  editorFailures Emacs "$(printf '%q -nw -Q --eval %q -l %q' "$(command -v emacs)" \
    '(setq native-comp-async-report-warnings-errors nil)' "$block")" \
    M-x zova-call Enter ZovaJScript.ZoJScript Enter jscFor Enter
}

# The Emacs function where zova cannot open windows on the display (one that no server
# holds): zova asks at the terminal, where call-process gives it no input, and the dialog is
# cancelled. The echo area and the buffer *zova*, shown, must say why no window came; the
# page stays as it was.
emacsWithoutWindows() {
  local block=$1 display=99 why
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  why="zova: no windows (the display unix:$display "
  editorPage "${emacsPages[0]}"
  rm -f "$runs/emacs.shown"
  (cd "$home" && DISPLAY=unix:$display LC_ALL=$locale timeout 60 emacs --batch -Q -l "$block" \
    --eval "(progn (find-file \"editor.html\") (search-forward \"var total\")
              (goto-char (match-beginning 0))
              (zova-call \"ZovaJScript.ZoJScript\" \"jscFor\")
              (let ((shown (get-buffer-window \"*zova*\")))
                (when shown (with-current-buffer (window-buffer shown)
                              (write-region nil nil \"$runs/emacs.shown\")))))" \
    </dev/null >"$runs/emacs.no-windows.out" 2>&1)
  grep -qF "zova call: the document was left as it was: $why" "$runs/emacs.no-windows.out" ||
    { fail "the Emacs recipe without windows does not say why in the echo area"; cat "$runs/emacs.no-windows.out"; }
  [ -f "$runs/emacs.shown" ] && [[ $(head -1 "$runs/emacs.shown") == "$why"* ]] ||
    { fail "the Emacs recipe without windows does not show why in the buffer *zova*"; cat "$runs/emacs.shown"; }
  printf "$format" "" | cmp -s - "$home/editor.html" ||
    { fail "the Emacs recipe without windows wrote:"; cat -A "$home/editor.html"; }
}

# The install table of docs/zova.md against what the README's install put in ~/.local.
checkInstallTable() {
  local table where file
  table=$(awk '/^An install puts:/ { on = 1; next } on && /^\|/ { print; seen = 1; next }
               seen { exit }' "$src/docs/zova.md")
  while IFS= read -r where; do
    [ -e "$home/.local/$where" ] || fail "the install table names $where, which the install lacks"
  done < <(sed -n 's/^| `\([^`]*\)`.*/\1/p' <<<"$table")
  for file in "$home"/.local/lib/zova/*; do
    [[ $table == *"\`$(basename "$file")\`"* ]] ||
      fail "the install table does not name lib/zova/$(basename "$file")"
  done
}

for page in "${pages[@]}"; do
  name=$(basename "$page")
  extract "$src/$page" "$name"
  mapfile -t found < <(ls "$blocks/$name".* 2>/dev/null)
  echo "== $page: ${#found[@]} examples"
  for ((b = 0; b < ${#found[@]}; b++)); do
    block=${found[b]} first=$(head -1 "${found[b]}")
    next=${found[b + 1]:-/dev/null}
    if [ -n "${notRun[$first]+set}" ]; then
      echo "not run: $first: ${notRun[$first]}"
    elif grep -q '^zova call .*\$FilePath' "$next"; then
      runWorkedExample "$block" "$next" "${found[b + 2]:-/dev/null}" "${found[b + 3]:-/dev/null}"
      b=$((b + 3))
    elif grep -q '^nnoremap ' "$block"; then
      runVimRecipe "$block"
    elif [[ $first == '(defun '* ]]; then
      runEmacsRecipe "$block"
    elif [[ $first == '$ '* ]]; then
      runSession "$block"
    elif [[ $first =~ ^(doc|new)\  ]]; then
      runScript "$block"
    elif [[ $first =~ ^[A-Za-z~] ]] && [[ $first != *'['* ]]; then
      runCommands "$block"
      # The build's own deliverables registered from the build folder give way to the
      # installed ones again.
      [[ $first == build/bin/zova* ]] && zova register
    else
      fail "an example the test does not know: $first"
    fi
  done
  [ "$page" = README.md ] && checkInstallTable
done
echo "$failures failures"
[ "$failures" -eq 0 ] || exit 1
if [ "$missing" -gt 0 ]; then
  echo "$missing parts not run for want of a program: the test shows as skipped"
  exit 77
fi
