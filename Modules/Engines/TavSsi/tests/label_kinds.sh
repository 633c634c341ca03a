# The FIFO and the folder stand where the label file should be; a FIFO must not make the
# control wait for a writer.
mkdir -p w/folder.txt && mkfifo w/fifo.txt
timeout 30 "$ZOVA" run "$SCRIPT"
echo "exit $?"
