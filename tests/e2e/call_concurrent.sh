# Sixteen `zova call`s insert into one document at the same time. Each either writes, and
# its insertion is then in the file, or finds the document changed on disk and writes
# nothing: no insertion that was reported written is lost, and at least one is written.
printf 'var a;\r\n' > doc.js
for i in $(seq 1 16); do
  printf 'type CReturn "r%s;"\nclick cmdOk\n' "$i" |
    "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc doc.js --sel 0 --tty >/dev/null 2>"err$i.txt" &
done
wait
written=0 lost=0 refused=0
for i in $(seq 1 16); do
  if grep -q '^zova call: wrote doc.js' "err$i.txt"; then
    written=$((written + 1))
    grep -q "return r$i;" doc.js || lost=$((lost + 1))
  elif grep -q 'changed on disk while the member ran; it was not written' "err$i.txt"; then
    refused=$((refused + 1))
  else
    echo "call $i:"; cat "err$i.txt"
  fi
done
[ "$written" -ge 1 ] && echo "written: at least one"
echo "written and refused: $((written + refused))"
inserted=$(grep -o 'return r[0-9]*;' doc.js | wc -l)
[ "$inserted" -eq "$written" ] && echo "insertions in the file: as many as were written"
echo "lost: $lost"
tail -c 8 doc.js | od -c | head -1
