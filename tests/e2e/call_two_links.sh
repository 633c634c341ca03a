# One file with a name in each of two folders. While another call writes it in place
# through a/doc.js (this script holds the file's lock meanwhile, as that call would), a
# call through b/doc.js waits for it, then finds the other insertion and writes nothing.
mkdir a b
printf 'var a;\n' > a/doc.js
ln a/doc.js b/doc.js
exec 9<a/doc.js
flock 9
printf 'type CReturn "r"\nclick cmdOk\n' |
  "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc b/doc.js --sel 0 --tty >/dev/null 2>err.txt 9<&- &
host=$!
inode=$(stat -c %i a/doc.js)
for _ in $(seq 1 1000); do
  grep -Eq -- "-> FLOCK +ADVISORY +WRITE +$host +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && break
  sleep 0.01
done
printf 'return other;var a;\n' 1<>a/doc.js
exec 9<&-
wait "$host"
echo "exit $?"
cat err.txt
cat b/doc.js
ls -A a b
