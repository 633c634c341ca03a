# `zova call` on a document named by a relative path, and on one whose name has the 255
# bytes that the file system allows at the most: each is written, with its backup, and
# what killed rewrites left beside the document and beside its backup goes.
long=$(printf 'n%.0s' $(seq 250)).html
printf 'x;\n' > doc.js
printf 'x;\n' > "$long"
printf 'half' > .doc.js.k3j9x0a1b2.tmp
printf 'old' > .doc.bak.k3j9x0a1b2.tmp
for doc in doc.js "$long"; do
  printf 'type CReturn "r"\nclick cmdOk\n' |
    "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc "$doc" --sel 0 --tty >/dev/null 2>err.txt
  echo "exit $?"
  sed "s/$long/LONG.html/; s/${long%.html}.bak/LONG.bak/" err.txt
  cat "$doc"
done
ls -A | sed "s/$(printf 'n%.0s' $(seq 250))/LONG/" | LC_ALL=C sort
