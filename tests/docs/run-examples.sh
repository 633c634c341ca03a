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
#     afterwards) and the Vim recipes run as a person would use them;
#   - any other block is commands, run one after the other: each must succeed;
#   - a block listed below with a reason is not run. A block the test does not know fails.
# Every command runs in a home of its own, /home/me on the pages, after the README's
# install into ~/.local; what it reads at a prompt is the For wizard's answers.
# Usage: run-examples.sh SOURCE-FOLDER BUILD-FOLDER SCRATCH-FOLDER
set -u
src=$(cd "$1" && pwd) build=$(cd "$2" && pwd) scratch=$3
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
  ["(defun zova-call (progid member)"]="needs Emacs with a display; Emacs is not among the tools the tests install"
)

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/blocks" "$scratch/runs"
home=$(cd "$scratch/home" && pwd)
blocks=$scratch/blocks runs=$scratch/runs
cp "$here"/files/* "$home"/
ln -s "$build" "$home/build"
ln -s "$src/examples" "$home/examples"
export HOME=$home PATH=$home/.local/bin:$PATH LC_ALL=C
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY ZOVA_DRIVES \
  QT_QPA_PLATFORM LANG LC_CTYPE
# The variables an editor's command names on the pages.
export FILE=page.js OFFSET=120
answers=$home/for-answers

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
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

# A Vim mapping, run in Vim in a UTF-8 locale on a page with an accented letter before the
# cursor; the person's answers come from a zova that reads them.
runVimRecipe() {
  local block=$1 name
  if ! command -v vim >/dev/null; then
    echo "not run: the Vim recipe $(basename "$block"): no vim on this machine"
    return
  fi
  name=$(sed -n 's/^nnoremap <Leader>\([a-z]*\).*/\1/p' "$block")
  mkdir -p "$scratch/vim/bin"
  printf '#!/bin/sh\nexec %q "$@" <%q\n' "$home/.local/bin/zova" "$answers" >"$scratch/vim/bin/zova"
  chmod +x "$scratch/vim/bin/zova"
  printf '<script>\nvar café = 1; var total = 0;\n</script>\n' >"$home/vim.html"
  printf '<script>\nvar café = 1; for (i = 0 ; i < 10 ; i++) {\nInsert statements here\n}var total = 0;\n</script>\n' \
    >"$runs/vim.want"
  (cd "$home" && PATH=$scratch/vim/bin:$PATH LC_ALL=C.UTF-8 timeout 60 vim -Nu "$block" -i NONE -n -es \
    -c 'call cursor(2, 16)' -c "execute \"normal \\\\$name\"" -c "w! $runs/vim.buffer" \
    -c 'qa!' vim.html </dev/null >"$runs/vim.$name.out" 2>&1)
  cmp -s "$home/vim.html" "$runs/vim.want" ||
    { fail "the Vim recipe <Leader>$name wrote:"; cat "$home/vim.html"; }
  cmp -s "$runs/vim.buffer" "$runs/vim.want" ||
    fail "the Vim recipe <Leader>$name does not show the written page"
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

for page in README.md docs/zova.md docs/call-example.md docs/zova.1; do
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
[ "$failures" -eq 0 ]
