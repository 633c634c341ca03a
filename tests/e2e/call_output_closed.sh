# A `zova call` that writes the document but cannot write its standard output (a full
# device, or a pipe that nobody reads, with the pipe's signal at its default action) keeps
# the status of the document: 0, written. A full device is said on standard error; a pipe
# whose reader has gone is not (nobody wants the output).
answers='type CReturn "r"\nclick cmdOk\n'
call() {
  printf "$answers" | env --default-signal=PIPE "$ZOVA" call ZovaJScript.ZoJScript jscReturn \
    --doc doc.js --sel 0 --tty 2>err.txt
}
show() {
  echo "$1: exit $(cat status.txt)"
  grep -o '^zova: cannot write the standard output' err.txt
  grep -o '^zova call: wrote doc.js' err.txt
  cat doc.js
}

printf 'x;\n' > doc.js
{ call; echo $? >status.txt; } >/dev/full
show "a full device"

# The reader closes its end before the call starts.
printf 'x;\n' > doc.js
mkfifo ready
{ read -r _ <ready; call; echo $? >status.txt; } | { exec 0<&-; echo >ready; }
show "a pipe that nobody reads"
rm ready
ls -A
