#!/usr/bin/env bash
# The class registry reads only its regular files, each a small one: a FIFO, a link to a
# device or a large file among its entries is left out with a line, and every lookup ends.
# A class whose library is named by a relative path, or lies where others may write, is
# refused with one line, its library never loaded.
# Usage: registry-entries.sh EXPECT ZOVA TEST_LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
cd "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work/home
classes=$XDG_DATA_HOME/zova/classes
"$expect" 0 stdout "" "$zova" register "$library"
mkfifo "$classes/zova.fifo.class"
ln -s /dev/zero "$classes/zova.zero.class"
head -c 70000 /dev/zero | tr '\0' x >"$classes/zova.large.class"
fail() { echo "$1"; cat err.txt; exit 1; }
# Looked up by name: the entry of that name first, then every entry.
for name in Fifo Zero Large; do
  status=0
  timeout 20 "$zova" members "Zova.$name" >out.txt 2>err.txt || status=$?
  [ "$status" -eq 1 ] || fail "zova members Zova.$name ended with $status"
  grep -q "class Zova.$name is not registered" err.txt || fail "Zova.$name: no refusal"
  for entry in "fifo:not a regular file" "zero:not a regular file" "large:larger than 64 KiB"; do
    grep -q "zova: the class registry's $classes/zova.${entry%%:*}.class is left out: it is ${entry#*:}" \
      err.txt || fail "Zova.$name: zova.${entry%%:*}.class was not said to be left out"
  done
done
# The registered class is found by its class identifier past them.
timeout 20 "$zova" members "{5A0E7E57-0000-4000-8000-000000000001}" >out.txt 2>err.txt ||
  fail "the class was not found by its identifier"
grep -q "method Add" out.txt || fail "no members listed"

# Libraries that others could have put in place.
mkdir -p open/lib
chmod 777 open
cp "$library" open/lib/ZoTest.so
entry() { printf 'ProgID=%s\nCLSID={%s}\nLibrary=%s\n' "$1" "$1" "$2" >"$classes/${1,,}.class"; }
entry Zova.Relative "./$(basename "$library")"
entry Zova.Open "$work/open/lib/ZoTest.so"
ln -s "$work/open/lib" mine
entry Zova.Linked "$work/mine/ZoTest.so"
cp "$library" "$work/writable.so"
chmod 666 "$work/writable.so"
entry Zova.Writable "$work/writable.so"
cd "$(dirname "$library")"
"$expect" 1 stderr "class Zova.Relative refused: the library ./$(basename "$library") is not named by an absolute path" \
  "$zova" members Zova.Relative
"$expect" 1 stderr "class Zova.Open refused: the library $work/open/lib/ZoTest.so lies where others may write: $work/open may be written by all (run 'chmod go-w $work/open' to end that)" \
  "$zova" members Zova.Open
"$expect" 1 stderr "class Zova.Linked refused: the library $work/mine/ZoTest.so lies where others may write: $work/open may be written by all (run 'chmod go-w $work/open' to end that)" \
  "$zova" members Zova.Linked
"$expect" 1 stderr "class Zova.Writable refused: the library $work/writable.so lies where others may write: $work/writable.so may be written by all (run 'chmod go-w $work/writable.so' to end that)" \
  "$zova" members Zova.Writable
# Registering one of them is refused as well, before its code runs.
"$expect" 1 stderr "zova register: cannot register $work/open/lib/ZoTest.so: it lies where others may write: $work/open may be written by all (run 'chmod go-w $work/open' to end that)" \
  "$zova" register "$work/open/lib/ZoTest.so"

# A folder that its group may write, where the group holds other users too (the primary
# group of the user 65534).
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the folder of a shared group is not tried"
  exit 77
fi
mkdir -p "$work/grouped/lib"
cp "$library" "$work/grouped/lib/ZoTest.so"
group=$(getent group "$(getent passwd 65534 | cut -d: -f4)" | cut -d: -f1)
chgrp "$group" "$work/grouped"
chmod 775 "$work/grouped"
entry Zova.Grouped "$work/grouped/lib/ZoTest.so"
"$expect" 1 stderr "class Zova.Grouped refused: the library $work/grouped/lib/ZoTest.so lies where others may write: $work/grouped may be written by its group $group, which others share (run 'chmod go-w $work/grouped' to end that)" \
  "$zova" members Zova.Grouped
