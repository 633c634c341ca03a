#!/usr/bin/env bash
# `zova register` into a class registry that every reader leaves out (a folder of another
# user, or one that others may write) writes nothing and fails with the readers' own
# reason and the command that ends it; an entry that keeps, from the entry it replaced, an
# owner that readers leave out fails the same way, and one that others may write is made
# the user's alone; the folders it makes are the user's alone, whatever the umask; the
# user's own link to an entry is written through, as readers read through it. The parts
# with another user's files need root; without it they are skipped (status 77).
# Usage: register-left-out.sh EXPECT ZOVA TEST_LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && chmod 755 "$work"
cd "$work"
export XDG_CONFIG_HOME=$work/config HOME=$work/home
entry=zovatest.zotest.class
refused() { # DATA_HOME REASON: register fails with the reason, and the class is not found
  local data=$1 why=$2
  "$expect" 1 stderr "zova register: $why" env XDG_DATA_HOME="$data" "$zova" register "$library"
  # The readers, who say why they leave it out, find no class.
  status=0
  XDG_DATA_HOME=$data "$zova" members ZovaTest.ZoTest >/dev/null 2>err.txt || status=$?
  [ "$status" -eq 1 ] && grep -qF "class ZovaTest.ZoTest is not registered" err.txt || {
    echo "zova members ended with $status"
    cat err.txt
    exit 1
  }
}

# A folder that all may write: nothing is written in it.
mkdir -p open/zova/classes
chmod 777 open/zova/classes
refused "$work/open" "the class registry $work/open/zova/classes is left out: it may be written by all (run 'chmod go-w $work/open/zova/classes' to end that)"
[ -z "$(ls open/zova/classes)" ] || { echo "an entry was written"; exit 1; }
# Once the command is run, the folder is the user's again.
chmod go-w open/zova/classes
"$expect" 0 stdout "" env XDG_DATA_HOME="$work/open" "$zova" register "$library"

# An entry that all may write, as an earlier register under umask 000 left it: replaced by
# one that nobody else may write.
mkdir -p mode/zova/classes
touch "mode/zova/classes/$entry"
chmod 666 "mode/zova/classes/$entry"
"$expect" 0 stdout "" env XDG_DATA_HOME="$work/mode" "$zova" register "$library"
[ "$(stat -c %a "mode/zova/classes/$entry")" = 644 ] || { echo "the entry is not the user's alone"; exit 1; }
XDG_DATA_HOME=$work/mode "$zova" members ZovaTest.ZoTest >/dev/null

# A registry made under a umask that leaves the folders and the entry open to all, or to
# the group: the folders made are the user's alone, the entry nobody else's to write, and
# every reader takes it.
for mask in 000 002; do
  (
    umask "$mask"
    "$expect" 0 stdout "" env XDG_DATA_HOME="$work/umask$mask/data" "$zova" register "$library"
    XDG_DATA_HOME=$work/umask$mask/data "$zova" members ZovaTest.ZoTest >/dev/null
  )
  for folder in data data/zova data/zova/classes; do
    [ "$(stat -c %a "umask$mask/$folder")" = 700 ] || { echo "umask $mask: $folder is not private"; exit 1; }
  done
  [ "$(stat -c %a "umask$mask/data/zova/classes/$entry")" = 644 ] || { echo "umask $mask: the entry is open"; exit 1; }
done

# The user's own link to an entry of theirs, which readers read through: the entry is
# written through it, and register succeeds.
mkdir -p linked/zova/classes
echo "an older entry" >linked/kept.class
ln -s "$work/linked/kept.class" "linked/zova/classes/$entry"
"$expect" 0 stdout "" env XDG_DATA_HOME="$work/linked" "$zova" register "$library"
[ -L "linked/zova/classes/$entry" ] && grep -qx "ProgID=ZovaTest.ZoTest" linked/kept.class || {
  echo "the entry was not written through the link"
  exit 1
}
XDG_DATA_HOME=$work/linked "$zova" members ZovaTest.ZoTest >/dev/null

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: another user's registry is not tried"
  exit 77
fi
other=65534
# Another user's folder, which root may write into.
mkdir -p theirs/zova/classes
chown "$other" theirs/zova/classes
refused "$work/theirs" "the class registry $work/theirs/zova/classes is left out: it belongs to another user"
[ -z "$(ls theirs/zova/classes)" ] || { echo "an entry was written"; exit 1; }
# Another user's entry in root's folder: the entry that replaces it is given back to them.
mkdir -p owned/zova/classes
touch "owned/zova/classes/$entry"
chown "$other" "owned/zova/classes/$entry"
refused "$work/owned" "cannot register $library: its classes could not be written into the class registry $work/owned/zova/classes: the class registry's $work/owned/zova/classes/$entry is left out: it belongs to another user"
echo "every registry that readers leave out refused"
