# The host finds the label file missing while another process holds the folder's lock and
# saves its label into a new file; once the lock is free the host goes on: both labels stay.
mkdir w
exec 9<w
flock 9
"$ZOVA" run "$SCRIPT" >run.out 9<&- &
host=$!
# The other process saves once the host waits for the lock.
inode=$(stat -c %i w)
for _ in $(seq 1 1000); do
  grep -Eq -- "-> FLOCK +ADVISORY +WRITE +$host +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && break
  sleep 0.01
done
printf 'Theirs\r\n' >w/labels.new && mv w/labels.new w/labels.txt
exec 9<&-
wait "$host"
cat run.out
echo "-- labels"
sed -n l w/labels.txt
