#!/usr/bin/env bash
# Checks an installed tree on its own: registers the installed controls, runs a script on
# one of them, builds the embedding example against the installed package (with CMake and
# with pkg-config) and runs it.
# Usage: check-install.sh PREFIX WORK
set -euo pipefail
prefix=$1 work=$2
src=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work" && mkdir -p "$work"
export XDG_DATA_HOME=$work/xdg/data XDG_CONFIG_HOME=$work/xdg/config
fail() { echo "check-install: $*" >&2; exit 1; }

zova=$prefix/bin/zova
"$zova" --version
"$zova" register
grep -qx "Library=$prefix/lib/zova/ZoJsc.so" "$XDG_DATA_HOME/zova/classes/zovajscript.zojscript.class" ||
  fail "the JavaScript control is not registered from $prefix/lib/zova"
if ls "$XDG_DATA_HOME/zova/classes" | grep -q '^zovatest\.'; then fail "a test-only class was installed"; fi

# A control of the installed tree, driven by a script.
"$zova" run - >"$work/run.out" <<'SCRIPT'
new J "ZovaJScript.ZoJScript"
doc D
set J.HtmlDocument D
author frmJscFor set CIniExp "i = 0"
author frmJscFor set CCondition "i < 3"
author frmJscFor set CUptExp "i++"
author frmJscFor click cmdOk
call J.jscFor
show D
SCRIPT
diff -u - "$work/run.out" <<'OUT' || fail "the installed control ran differently"
form frmJscFor
event J.jscTagInsert(68, "", 0, 0)
D.Text = "for (i = 0 ; i < 3 ; i++) {\r\nInsert statements here\r\n}"
D.SelStart = 29
D.SelLength = 22
OUT

# Every public header compiles from the installed tree alone.
(cd "$prefix/include" && find zova -name '*.h' | sort | sed 's/.*/#include <&>/') >"$work/headers.cpp"
[ -s "$work/headers.cpp" ] || fail "no public headers installed"
g++ -std=c++20 -fsyntax-only -I "$prefix/include" "$work/headers.cpp" ||
  fail "a public header needs what is not installed"

# The embedding example, against the CMake package and against zova.pc.
example=$src/examples/embed
cmake -S "$example" -B "$work/embed" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/embed" >/dev/null
"$work/embed/embed" | tr -d '\r' | diff -u "$example/expected.txt" - ||
  fail "the example built with the CMake package ran differently"
flags=$(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags --libs zova)
# shellcheck disable=SC2086
g++ -std=c++20 -o "$work/embed-pc" "$example/embed.cpp" $flags
"$work/embed-pc" | tr -d '\r' | diff -u "$example/expected.txt" - ||
  fail "the example built with zova.pc ran differently"

[ -f "$prefix/share/man/man1/zova.1" ] || fail "no manual page"
echo "check-install: $prefix stands on its own"
