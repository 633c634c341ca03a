#!/usr/bin/env bash
# The key that the host compares with the deliverables' and the windows' library's is made
# when building, from the headers whose classes cross between them: the key compiled into
# every side is the hash of the tree's headers, the same headers give the same key, and a
# change to a header of any layer whose classes cross (each layer of the platform library)
# gives another.
# Usage: gui-interface-key.sh CMAKE SOURCE_TREE SIDE...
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
# A copy of every header of the platform's folders.
copy_headers() {
  rm -rf "$work/copy" && mkdir "$work/copy"
  (cd "$root" && find Platform -name '*.h' -not -path '*/tests/*' -print0 |
    xargs -0 cp --parents -t "$work/copy")
}

tree=$(key_of "$root")
[[ $tree =~ ^[0-9a-f]{16}$ ]] || fail "no key from the tree's headers: $tree"
for side in "$@"; do
  grep -aq "$tree" "$side" || fail "$side was not built with the key of the tree's headers ($tree)"
done

copy_headers
[ "$(key_of "$work/copy")" = "$tree" ] || fail "the same headers gave another key"

# The layers that the platform library is made of, whose classes every side passes.
for layer in Automation Files Win32 Forms Outside; do
  copy_headers
  header=$(find "$work/copy/Platform/$layer" -maxdepth 1 -name '*.h' | sort | head -1)
  [ -n "$header" ] || fail "no header in Platform/$layer"
  printf '\nstruct AddedForTheTest {};\n' >>"$header"
  changed=$(key_of "$work/copy")
  [ "$changed" != "$tree" ] || fail "a change to ${header#"$work/copy/"} left the key $tree"
  echo "${header#"$work/copy/"} changed: the key $changed"
done
echo "the key $tree, another for a change in each layer"
