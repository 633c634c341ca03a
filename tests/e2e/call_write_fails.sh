# A `zova call` whose rewrite fails part-way (files may not grow past 64 KiB, with the
# signal of that limit at its default action, which would end the process) leaves the
# document whole and nothing beside it, and says why with status 1.
head -c 100000 /dev/zero | tr '\0' 'x' > doc.js
cp doc.js before.js
(
  ulimit -f 64
  printf 'type CReturn "r"\nclick cmdOk\n' |
    env --default-signal=XFSZ "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc doc.js --sel 0 --tty >/dev/null 2>err.txt
  echo "exit $?"
)
cat err.txt
cmp -s doc.js before.js && echo "the document is as it was"
ls -A
