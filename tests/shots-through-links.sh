#!/usr/bin/env bash
# zova shots writes its pictures in the folder it walked to, by the protected-links rule: a
# link that another user put in a sticky folder that all may write, leading to the caller's
# private folder, is refused with one line, as the folder and as a folder on the way to it,
# and nothing in the private folder is made or replaced; the caller's own link there is
# followed. A second user is played, which needs root; without it the test is skipped.
# Usage: shots-through-links.sh ZOVA WORK_DIR
set -u
zova=$1 work=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: no second user can be played"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
chmod 755 "$work"
cd "$work"
export QT_QPA_PLATFORM=offscreen
caller=65534
other=54321
while getent passwd "$other" >/dev/null; do other=$((other + 1)); done
as() {
  local uid=$1
  shift
  setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"
}
failed=0
fail() {
  echo "$*"
  failed=1
}

mkdir home private shared
printf 'mine' >private/frmJscFor.png
chown "$caller:$caller" home private private/frmJscFor.png
chmod 700 private
chmod 1777 shared
as "$other" ln -s "$work/private" shared/pics
as "$caller" ln -s "$work/private" shared/own

for folder in shared/pics shared/pics/sub; do
  as "$caller" env HOME="$work/home" "$zova" shots "$folder" >out.txt 2>err.txt
  status=$?
  cat out.txt err.txt
  [ "$status" -eq 1 ] || fail "$folder: exit $status, not 1"
  [ "$(cat err.txt)" = "zova shots: Permission denied: $folder is reached through $work/shared/pics, a symbolic link of another user in a sticky folder that others may write, which is not followed" ] ||
    fail "$folder: no line that refuses the link"
  [ ! -s out.txt ] || fail "$folder: pictures said drawn"
  [ "$(ls -A private)" = frmJscFor.png ] || fail "$folder: something was made in the private folder"
  [ "$(cat private/frmJscFor.png)" = mine ] || fail "$folder: the private file was replaced"
done

# The caller's own link is followed: the pictures replace what was there.
as "$caller" env HOME="$work/home" "$zova" shots shared/own >out.txt 2>err.txt
status=$?
cat out.txt err.txt
[ "$status" -eq 0 ] || fail "shared/own: exit $status, not 0"
[ "$(head -c 4 private/frmJscFor.png | od -An -tx1 | tr -d ' \n')" = 89504e47 ] ||
  fail "shared/own: no picture written through the caller's own link"
exit $failed
