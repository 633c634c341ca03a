# Sourced by the drivers of a zova process that waits for another process's lock. Each
# process started writes its standard error to a file of its own, $err after next_words:
# the words waited for are that process's own, never those of one started before it, whose
# file a later process could not have emptied yet.

words=0
# Names the file that the next process started writes its standard error to, in $err: one
# that no process has written.
next_words() {
  words=$((words + 1))
  err=err$words.txt
  if [ -e "$err" ]; then
    echo "$err is there before the process that writes it is started"
    exit 1
  fi
}

# Waits until the last process started says that it waits, and shows what it said, the work
# folder as WORK.
said_waiting() {
  for _ in $(seq 1 300); do
    grep -q 'waiting for' "$err" 2>/dev/null && break
    sleep 0.1
  done
  sed "s|$PWD|WORK|" "$err"
}
