#!/usr/bin/env bash
# A tree of the host and its controls moved after it was registered: a class whose library
# is gone says to register again, and registering from the new place mends it.
# Usage: moved-install.sh EXPECT ZOVA WORK_DIR
set -eu
expect=$1 zova=$2 work=$3
rm -rf "$work" && mkdir -p "$work/first/bin" "$work/first/lib/zova"
export XDG_DATA_HOME=$work/data
cp "$zova" "$work/first/bin/zova"
cp "$(dirname "$zova")/../lib/zova/"{ZoRfc.so,libzova_platform.so} "$work/first/lib/zova/"
"$expect" 0 stdout "" "$work/first/bin/zova" register
"$expect" 0 stdout "method" "$work/first/bin/zova" members ZovaRfc.ZoRfc
mv "$work/first" "$work/moved"
"$expect" 1 stderr "cannot load $work/first/lib/zova/ZoRfc.so (" "$work/moved/bin/zova" members ZovaRfc.ZoRfc
"$expect" 1 stderr "No such file or directory); it is no longer where it was registered: run 'zova register' again" \
  "$work/moved/bin/zova" members ZovaRfc.ZoRfc
"$expect" 0 stdout "" "$work/moved/bin/zova" register
"$expect" 0 stdout "method" "$work/moved/bin/zova" members ZovaRfc.ZoRfc
