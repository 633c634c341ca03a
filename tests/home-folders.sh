#!/usr/bin/env bash
# The registry and the settings live in the user's own folders: an XDG variable that is not
# an absolute path is ignored, and a user with no home folder (HOME unset, none in the
# password database) is refused with one line rather than given a folder that others may
# make first.
# Usage: home-folders.sh EXPECT ZOVA TEST_LIBRARY WORK_DIR
set -eu
expect=$1 zova=$2 library=$3 work=$4
rm -rf "$work" && mkdir -p "$work/home" "$work/here"
cd "$work/here"
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
# A registry planted in the working folder, named by a relative XDG_DATA_HOME.
XDG_DATA_HOME=$work/here/data "$zova" register "$library"
"$expect" 1 stderr "class ZovaTest.ZoTest is not registered" \
  env XDG_DATA_HOME=data XDG_CONFIG_HOME=config "$zova" members ZovaTest.ZoTest
# The home's own registry is the one read.
mkdir -p "$HOME/.local/share" && mv data/zova "$HOME/.local/share/"
"$expect" 0 stdout "method Add" env XDG_DATA_HOME=data "$zova" members ZovaTest.ZoTest

# A user that the password database does not know, without HOME.
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the user without a home is not tried"
  exit 77
fi
uid=54321
while getent passwd "$uid" >/dev/null; do uid=$((uid + 1)); done
chmod 755 "$work"
cd /
"$expect" 1 stderr \
  "zova members: no home folder: HOME is not an absolute path and the password database has no home for user $uid" \
  setpriv --reuid="$uid" --regid="$uid" --clear-groups \
  env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME "$zova" members ZovaTest.ZoTest
# A home given by absolute XDG folders needs no home folder.
"$expect" 1 stderr "class ZovaTest.ZoTest is not registered" \
  setpriv --reuid="$uid" --regid="$uid" --clear-groups \
  env -u HOME XDG_DATA_HOME="$work/none" XDG_CONFIG_HOME="$work/none" "$zova" members ZovaTest.ZoTest
