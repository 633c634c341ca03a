#!/usr/bin/env bash
# A registry that cannot be read says so, with the path and the system's reason, instead of
# sending the reader to register what is registered: its folder unreadable, a folder above
# it that cannot be searched, the entry itself unreadable. The root user reads everything,
# so where the test runs as root, the registry is given to an ordinary user who reads it.
# Usage: registry-unreadable.sh EXPECT ZOVA TEST_LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
chmod 755 "$work"
cd "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work/home
classes=$XDG_DATA_HOME/zova/classes
entry=$classes/zovatest.zotest.class
"$expect" 0 stdout "" "$zova" register "$library"
as_reader() { "$@"; }
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 "$work"
  as_reader() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
fi
# The class is found while everything can be read.
as_reader "$expect" 0 stdout "method Add" "$zova" members ZovaTest.ZoTest
# MODE PATH TEXT: with PATH given MODE, the lookup fails with TEXT; PATH gets its mode back.
unreadable() {
  local before
  before=$(stat -c %a "$2")
  chmod "$1" "$2"
  status=0
  as_reader "$expect" 1 stderr "$3" "$zova" members ZovaTest.ZoTest || status=$?
  chmod "$before" "$2"
  [ "$status" -eq 0 ]
}
unreadable 300 "$classes" "the class registry $classes cannot be read: Permission denied"
unreadable 600 "$XDG_DATA_HOME/zova" "the class registry $classes cannot be read: Permission denied"
unreadable 000 "$entry" "the class registry's $entry cannot be read: Permission denied"
# A registry that is not there still says how to register.
rm -rf "$XDG_DATA_HOME"
as_reader "$expect" 1 stderr "class ZovaTest.ZoTest is not registered (run 'zova register'" \
  "$zova" members ZovaTest.ZoTest
