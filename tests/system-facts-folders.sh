#!/usr/bin/env bash
# The system-facts control reads the user's special folders when it is made. A FIFO where
# the user directories' list belongs is left out with one line, and the control is made
# at once; a user without a home (HOME unset, none in the password database) but with
# absolute XDG folders gets the control, a folder named from the home being unknown.
# Usage: system-facts-folders.sh EXPECT ZOVA ZOSYSTEM_LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
cd "$work"
cat >facts.zova <<'SCRIPT'
new S "ZovaSystem.ZoSystem"
get S.DesktopFolder
get S.DocumentsFolder
get S.TemplatesFolder
get S.FontsFolder
SCRIPT
fail() { echo "$1"; cat out.txt err.txt; exit 1; }
# A folder as a transcript shows it: a drive path in quotes, each backslash doubled.
drive() { printf 'Z:%s' "${1//\//\\\\}"; }

# A FIFO as user-dirs.dirs: nothing waits for a writer that never comes.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME/Desktop" "$XDG_DATA_HOME/fonts" "$XDG_CONFIG_HOME"
mkfifo "$XDG_CONFIG_HOME/user-dirs.dirs"
"$expect" 0 stdout "" "$zova" register "$library"
status=0
timeout 20 "$zova" run facts.zova >out.txt 2>err.txt || status=$?
[ "$status" -eq 0 ] || fail "zova run ended with $status"
[ "$(cat err.txt)" = "zova: the user directories' list $XDG_CONFIG_HOME/user-dirs.dirs is left out: it is not a regular file" ] ||
  fail "the FIFO was not said to be left out, once"
grep -qxF "S.DesktopFolder = \"$(drive "$HOME/Desktop")\"" out.txt || fail "no desktop"
grep -qxF "S.FontsFolder = \"$(drive "$XDG_DATA_HOME/fonts")\"" out.txt || fail "no fonts folder"

# A user that the password database does not know, without HOME.
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the user without a home is not tried"
  exit 77
fi
uid=54321
while getent passwd "$uid" >/dev/null; do uid=$((uid + 1)); done
rm "$XDG_CONFIG_HOME/user-dirs.dirs" && rm -rf "$XDG_DATA_HOME/zova"
mkdir -p "$work/documents"
printf 'XDG_DOCUMENTS_DIR="%s"\nXDG_TEMPLATES_DIR="$HOME/Templates"\n' "$work/documents" \
  >"$XDG_CONFIG_HOME/user-dirs.dirs"
chown -R "$uid:$uid" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
chmod 755 "$work"
homeless=(setpriv --reuid="$uid" --regid="$uid" --clear-groups env -u HOME)
"$expect" 0 stdout "" "${homeless[@]}" "$zova" register "$library"
status=0
"${homeless[@]}" timeout 20 "$zova" run facts.zova >out.txt 2>err.txt || status=$?
[ "$status" -eq 0 ] && [ ! -s err.txt ] || fail "zova run ended with $status"
printf '%s\n' 'S.DesktopFolder = ""' "S.DocumentsFolder = \"$(drive "$work/documents")\"" \
  'S.TemplatesFolder = ""' "S.FontsFolder = \"$(drive "$XDG_DATA_HOME/fonts")\"" >want.txt
diff want.txt out.txt || fail "the folders are not as a user without a home has them"
