# A `zova call` whose rewrite fails part-way (files may not grow past 64 KiB, and the
# signal of that limit is ignored, so the write itself fails) leaves the document whole
# and nothing beside it, and says why.
head -c 100000 /dev/zero | tr '\0' 'x' > doc.js
cp doc.js before.js
(
  ulimit -f 64
  trap '' XFSZ
  printf 'type CReturn "r"\nclick cmdOk\n' |
    "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc doc.js --sel 0 --tty >/dev/null 2>err.txt
  echo "exit $?"
)
cat err.txt
cmp -s doc.js before.js && echo "the document is as it was"
ls -A
