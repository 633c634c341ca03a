# A `zova run` whose label dialog adds a label to the label list while another process
# holds the list's folder locked (a shared lock, as anyone who may read the folder can take)
# says after a moment what it waits for; it writes once the lock is released, and Ctrl-C
# while it waits leaves the list byte for byte as it was, with nothing beside it.
mkdir w
printf 'Start\r\n' >w/labels.txt
cp w/labels.txt before.txt
# Runs a script that adds the label $1 in the background, SIGINT at its default action as in
# a terminal's foreground, with the lock's descriptor not inherited, its words in $err; its
# process in $run.
start_run() {
  cat >labels.zova <<SCRIPT
drive C "$PWD/w"
new S "ZovaSsi.ZoSsi"
doc D
set S.HtmlDocument D
set S.LabelFileName "C:\\\\labels.txt"
author frmSsiLabel type CLabel "$1"
author frmSsiLabel click cmdOk
call S.SsiLabel
show D
SCRIPT
  next_words
  env --default-signal=INT "$ZOVA" run labels.zova >out.txt 2>"$err" 9<&- &
  run=$!
}
. "$(dirname "$SCRIPT")/lock_wait.bash"

echo "-- the label list's folder locked, then released"
exec 9<w
flock -s 9
start_run Next
said_waiting
cmp -s w/labels.txt before.txt && echo "the label list is as it was while the run waits"
exec 9<&-
wait "$run"
echo "exit $?"
cat out.txt
sed -n l w/labels.txt

echo "-- the folder locked, and Ctrl-C"
cp w/labels.txt before.txt
rm w/labels.bak
exec 9<w
flock -s 9
start_run Other
said_waiting
kill -INT "$run"
wait "$run"
echo "exit $?"
exec 9<&-
cmp -s w/labels.txt before.txt && echo "the label list is as it was"
ls -A w
