#!/usr/bin/env bash
# One check before every load of a library, for `zova register`, `zova members` and
# `zova call` alike: a deliverable cut short or a FIFO in its place, one built by another
# zova, one behind another user's link in a shared folder, one that an access list or a
# group shared with others lets them write, is refused with one line and never loaded; the
# class registry reads only entries of the user's own (or root's) that nobody else may write. The parts played by a second user need
# root; without it they are skipped (status 77).
# Usage: library-load.sh EXPECT ZOVA TEST_LIBRARY FAKE_DELIVERABLE WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 fake=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && chmod 755 "$work"
cd "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work/home
classes=$XDG_DATA_HOME/zova/classes
mkdir -p "$classes"
printf 'page' >doc.txt
fail() {
  echo "$1"
  cat err.txt 2>/dev/null || true
  exit 1
}
entry() { printf 'ProgID=%s\nCLSID={%s}\nLibrary=%s\n' "$1" "$1" "$2" >"$classes/${1,,}.class"; }
refused() { # CLASS LIBRARY REASON: refused by register, members and call alike
  local class=$1 lib=$2 why=$3
  "$expect" 1 stderr "zova register: cannot register $lib: it $why" timeout 20 "$zova" register "$lib"
  entry "$class" "$lib"
  local refusal="class $class refused: the library $lib $why"
  "$expect" 1 stderr "zova members: ActiveX component can't create object: $refusal" \
    timeout 20 "$zova" members "$class"
  # zova call quotes the error's text, with its quotes escaped.
  "$expect" 1 stderr "zova call: error 429 \"ActiveX component can't create object: ${refusal%%\"*}" \
    timeout 20 "$zova" call "$class" Add --doc doc.txt 1
}

# A deliverable cut where its last loadable segment starts (an interrupted copy), so that
# the loader would touch pages that the file lacks; a FIFO in a deliverable's place.
last=$(readelf -lW "$library" | awk '$1 == "LOAD" { offset = $2 } END { print offset }')
head -c $(((last / 4096) * 4096)) "$library" >cut.so
refused Zova.Cut "$work/cut.so" "is cut short: its contents need"
mkfifo fifo.so
refused Zova.Fifo "$work/fifo.so" "is not a regular file"

# A deliverable of another build, and one of a build before deliverables carried a key.
refused Zova.Fake "$fake" "was built for another zova (interface \"zova-interface 0 another build\", this zova's \"zova-interface "

# The whole deliverable is registered and used.
cp "$library" whole.so
"$expect" 0 stdout "" "$zova" register "$work/whole.so"
"$expect" 0 stdout "method Add" "$zova" members ZovaTest.ZoTest

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the parts that a second user plays are skipped"
  exit 77
fi
other=65534
as_other=(setpriv --reuid=$other --regid=$other --clear-groups)
as_other() { "${as_other[@]}" "$@"; }
# The other user's primary group: it holds somebody who is not this user.
shared_group=$(getent passwd $other | cut -d: -f4)
shared=$(getent group "$shared_group" | cut -d: -f1)

# Another user's link in a sticky folder that all may write, as the last name and as a
# folder of the path: the kernel would not follow it for this user, nor does the check.
mkdir mine shared
chmod 1777 shared
cp "$library" mine/ZoTest.so
as_other ln -s "$work/mine/ZoTest.so" shared/lib.so
as_other ln -s "$work/mine" shared/dir
refused Zova.Linked "$work/shared/lib.so" \
  "lies where others may write: $work/shared/lib.so is another user's link in a folder that others may write"
refused Zova.LinkedFolder "$work/shared/dir/ZoTest.so" \
  "lies where others may write: $work/shared/dir is another user's link in a folder that others may write"
# The user's own link there is followed.
ln -s "$work/mine/ZoTest.so" shared/own.so
entry Zova.OwnLink "$work/shared/own.so"
"$expect" 1 stderr "does not offer Zova.OwnLink" "$zova" members Zova.OwnLink

# Access lists that let another user, or a group that others share, write the library or a
# folder on its way; its mode alone (0644, 0755) lets nobody else.
cp "$library" acl.so
chmod 644 acl.so
setfacl -m u:12345:rw- acl.so
refused Zova.AclUser "$work/acl.so" \
  "lies where others may write: $work/acl.so may be written by user 12345 through its access list (run 'chmod go-w $work/acl.so' to end that)"
mkdir acldir
cp "$library" acldir/ZoTest.so
setfacl -m "g:$shared:rwx" acldir
refused Zova.AclGroup "$work/acldir/ZoTest.so" \
  "lies where others may write: $work/acldir may be written by group $shared through its access list, which others share (run 'chmod go-w $work/acldir' to end that)"
# An access list whose mask takes the write away lets nobody write.
setfacl -m u:12345:rw-,m::r-- acl.so
entry Zova.Masked "$work/acl.so"
"$expect" 1 stderr "does not offer Zova.Masked" "$zova" members Zova.Masked

# The caller's own primary group, shared with other users (as the group `users` is on many
# systems): a library that it may write is refused; a group that holds nobody else is not.
others_in_it=$(getent passwd | awk -F: -v g="$shared_group" -v u=$other '$4 == g && $3 != u' | wc -l)
[ "$others_in_it" -gt 0 ] || fail "the password database gives nobody else the group $shared_group"
mkdir -p nobody/lib nobody/data
cp "$library" nobody/lib/ZoTest.so
chown -R $other:$other nobody
chmod 664 nobody/lib/ZoTest.so
"$expect" 1 stderr \
  "cannot register $work/nobody/lib/ZoTest.so: it lies where others may write: $work/nobody/lib/ZoTest.so may be written by its group $shared, which others share (run 'chmod go-w $work/nobody/lib/ZoTest.so' to end that)" \
  "${as_other[@]}" env XDG_DATA_HOME="$work/nobody/data" "$zova" register "$work/nobody/lib/ZoTest.so"
own_group=""
for gid in $(getent group | cut -d: -f3 | sort -n); do
  [ "$gid" -ne 0 ] || continue
  [ -z "$(getent group "$gid" | cut -d: -f4)" ] || continue
  getent passwd | awk -F: -v g="$gid" '$4 == g { found = 1 } END { exit !found }' && continue
  own_group=$gid
  break
done
[ -n "$own_group" ] || fail "no group that holds nobody"
chgrp "$own_group" nobody/lib/ZoTest.so
"$expect" 0 stdout "method Add" setpriv --reuid=$other --regid="$own_group" --clear-groups \
  sh -c "XDG_DATA_HOME='$work/nobody/data' '$zova' register '$work/nobody/lib/ZoTest.so' &&
         XDG_DATA_HOME='$work/nobody/data' '$zova' members ZovaTest.ZoTest"
# That group is never the own of a user who is not in it, whom a user of a directory could
# share it with as their primary group.
own_name=$(getent group "$own_group" | cut -d: -f1)
"$expect" 1 stderr \
  "cannot register $work/nobody/lib/ZoTest.so: it lies where others may write: $work/nobody/lib/ZoTest.so may be written by its group $own_name, which this user is not in (run 'chmod go-w $work/nobody/lib/ZoTest.so' to end that)" \
  "${as_other[@]}" env XDG_DATA_HOME="$work/nobody/data" "$zova" register "$work/nobody/lib/ZoTest.so"
chmod 644 nobody/lib/ZoTest.so

# Registry entries of another user: a shared XDG_DATA_HOME (its classes folder another's),
# a shared HOME, an entry of another user's in the user's own folder, and one that a group
# shared with others may write. None of them chooses a library.
members_refused() { # WHY ENV...: zova members says why the registry's part is left out
  local why=$1
  shift
  status=0
  "$@" "$zova" members ZovaTest.ZoTest >out.txt 2>err.txt || status=$?
  [ "$status" -eq 1 ] || fail "zova members ended with $status"
  grep -qF "$why" err.txt || fail "no line: $why"
  grep -qF "class ZovaTest.ZoTest is not registered" err.txt || fail "the class was found"
}
mkdir -m 755 shared-data && chown $other shared-data
as_other env XDG_DATA_HOME="$work/shared-data" "$zova" register "$work/nobody/lib/ZoTest.so" ||
  fail "the other user could not register"
members_refused \
  "zova: the class registry $work/shared-data/zova/classes is left out: it belongs to another user" \
  env XDG_DATA_HOME="$work/shared-data"
mkdir -m 1777 tmp
as_other env -u XDG_DATA_HOME HOME="$work/tmp" "$zova" register "$work/nobody/lib/ZoTest.so" ||
  fail "the other user could not register"
# The other user reads the registry of root's, who may change any file anyway.
"$expect" 0 stdout "method Add" "${as_other[@]}" "$zova" members ZovaTest.ZoTest
members_refused \
  "zova: the class registry $work/tmp/.local/share/zova/classes is left out: it belongs to another user" \
  env -u XDG_DATA_HOME HOME="$work/tmp"
chown $other "$classes/zovatest.zotest.class"
members_refused \
  "zova: the class registry's $classes/zovatest.zotest.class is left out: it belongs to another user" env
chown "0:$shared" "$classes/zovatest.zotest.class"
chmod 664 "$classes/zovatest.zotest.class"
members_refused \
  "zova: the class registry's $classes/zovatest.zotest.class is left out: it may be written by its group $shared, which others share (run 'chmod go-w $classes/zovatest.zotest.class' to end that)" env
echo "every library and entry refused"
