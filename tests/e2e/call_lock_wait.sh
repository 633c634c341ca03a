# A `zova call` whose document or folder another process holds locked (a shared lock, as
# anyone who may read them can take) says after a moment what it waits for; it writes once
# the lock is released, and Ctrl-C while it waits leaves the document byte for byte as it
# was, with nothing beside it.
printf 'var a;\r\n' >doc.js
cp doc.js before.js
# Runs a call in the background, SIGINT at its default action as in a terminal's
# foreground, with the lock's descriptor not inherited, its words in $err; its process in
# $call.
start_call() {
  next_words
  printf 'type CReturn "r;"\nclick cmdOk\n' |
    env --default-signal=INT "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc doc.js --sel 0 \
      --tty >/dev/null 2>"$err" 9<&- &
  call=$!
}
. "$(dirname "$SCRIPT")/lock_wait.bash"

echo "-- the document locked, then released"
exec 9<doc.js
flock -s 9
start_call
said_waiting
cmp -s doc.js before.js && echo "the document is as it was while the call waits"
exec 9<&-
wait "$call"
echo "exit $?"
sed "s|$PWD|WORK|" "$err"
grep -c 'return r;' doc.js

echo "-- its folder locked, and Ctrl-C"
cp doc.js before.js
rm -f doc.bak
exec 9<.
flock -s 9
start_call
said_waiting
kill -INT "$call"
wait "$call"
echo "exit $?"
exec 9<&-
cmp -s doc.js before.js && echo "the document is as it was"
ls -A
