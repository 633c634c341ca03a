#!/usr/bin/env bash
# The key that the host and the windows' library compare is made when building, from the
# headers whose classes cross between them: the key compiled into both is the hash of the
# tree's headers, the same headers give the same key, and a field added to a control's
# class gives another.
# Usage: gui-interface-key.sh CMAKE SOURCE_TREE ZOVA [WINDOWS_LIBRARY]
set -euo pipefail
cmake=$1 root=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
# The key of a tree's headers, read from the header the build makes; the build prints
# nothing.
key_of() {
  rm -f "$work/key.h"
  local said
  said=$("$cmake" -DROOT="$1" -DOUT="$work/key.h" -P "$root/cmake/GuiInterfaceKey.cmake" 2>&1)
  [ -z "$said" ] || fail "the key was made with words: $said"
  sed -n 's/^inline constexpr char guiInterfaceHash\[\] = "\(.*\)";$/\1/p' "$work/key.h"
}

tree=$(key_of "$root")
[[ $tree =~ ^[0-9a-f]{16}$ ]] || fail "no key from the tree's headers: $tree"
for side in "$@"; do
  grep -aq "$tree" "$side" || fail "$side was not built with the key of the tree's headers ($tree)"
done

for layer in Automation Files Win32 Forms; do
  mkdir -p "$work/copy/Platform/$layer"
  cp "$root/Platform/$layer"/*.h "$work/copy/Platform/$layer/"
done
[ "$(key_of "$work/copy")" = "$tree" ] || fail "the same headers gave another key"

sed -i 's/^class FormControl : public PropertyHolder {$/&\n    int added = 0;/' \
  "$work/copy/Platform/Forms/FormControl.h"
grep -q '^    int added = 0;$' "$work/copy/Platform/Forms/FormControl.h" ||
  fail "the field was not added to FormControl"
changed=$(key_of "$work/copy")
[ "$changed" != "$tree" ] || fail "a field added to FormControl left the key $tree"
echo "the key $tree, and $changed once FormControl has another field"
