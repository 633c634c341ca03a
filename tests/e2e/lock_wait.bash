# Sourced by the drivers of a zova process that waits for another process's lock, which
# writes its standard error to err.txt.

# Waits until the process says that it waits, and shows what it said, the work folder as
# WORK.
said_waiting() {
  for _ in $(seq 1 300); do
    grep -q 'waiting for' err.txt && break
    sleep 0.1
  done
  sed "s|$PWD|WORK|" err.txt
}
