#!/usr/bin/env bash
# zova call maps its drives from ZOVA_DRIVES; an entry that is not LETTER=FOLDER is
# reported on standard error and left out, and so is a second entry for one drive.
set -u
zova=$1 work=$2
rm -rf "$work" && mkdir -p "$work/share" && cd "$work" || exit 1
printf 'x' >share/a.txt
printf 'page' >doc.txt
out=$(ZOVA_DRIVES='C=share;oops;c=elsewhere' "$zova" call ZovaTest.ZoTest FileExists --doc doc.txt 'C:\a.txt' 2>err.txt)
if [ "$out" != "ZoTest.FileExists -> true" ]; then
  echo "unexpected output: $out"; cat err.txt; exit 1
fi
if ! grep -q 'ZOVA_DRIVES: "oops" left out' err.txt; then
  echo "the bad entry was not reported:"; cat err.txt; exit 1
fi
if ! grep -q 'ZOVA_DRIVES: "c=elsewhere" left out: drive C is given already' err.txt; then
  echo "the second entry of a drive was not reported:"; cat err.txt; exit 1
fi
