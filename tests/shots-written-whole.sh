#!/usr/bin/env bash
# zova shots counts a picture as drawn only when it was written whole: under a file-size
# limit (its signal at the default action, which would end the process) the pictures that
# do not fit get a line each with the system's reason, none is left cut short, and the
# status is 1; a picture whose name a folder takes gets "Is a directory".
# Usage: shots-written-whole.sh ZOVA WORK_DIR
set -u
zova=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
export QT_QPA_PLATFORM=offscreen
failed=0
fail() {
  echo "$*"
  failed=1
}

(
  ulimit -f 8
  env --default-signal=XFSZ "$zova" shots limited >out.txt 2>err.txt
  echo $? >status.txt
)
cat out.txt err.txt
[ "$(cat status.txt)" -eq 1 ] || fail "exit $(cat status.txt), not 1"
drawn=$(sed -n 's/^zova shots: \([0-9]*\) forms drawn in limited$/\1/p' out.txt)
files=$(find limited -type f | wc -l)
[ "$drawn" = "$files" ] || fail "$drawn forms said drawn, $files files written"
[ -s err.txt ] || fail "no picture was too large for the limit"
while read -r line; do
  [[ $line =~ ^zova\ shots:\ Path/File\ access\ error:\ limited/[A-Za-z]+\.png\ \(File\ too\ large\)$ ]] ||
    fail "not a line for a picture too large: $line"
done <err.txt
for png in limited/* limited/.[!.]*; do
  [ -e "$png" ] || continue
  # A whole PNG file ends with its IEND chunk.
  [ "$(tail -c 12 "$png" | od -An -tx1 | tr -d ' \n')" = 0000000049454e44ae426082 ] ||
    fail "$png is not a whole picture"
done

mkdir -p taken/frmJscFor.png
"$zova" shots taken >out.txt 2>err.txt
status=$?
cat out.txt err.txt
[ "$status" -eq 1 ] || fail "exit $status, not 1"
[ "$(cat err.txt)" = "zova shots: Path/File access error: taken/frmJscFor.png (Is a directory)" ] ||
  fail "no line that says the name is taken by a folder"
[ -d taken/frmJscFor.png ] || fail "the folder is gone"
[ -z "$(find taken -name '.*' -newer err.txt -o -name '.*.png.*')" ] || fail "a new file was left behind"
exit $failed
