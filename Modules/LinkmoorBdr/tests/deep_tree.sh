# Builds a chain of 20,000 folders (in memory when /dev/shm can take it, as a folder
# tree that deep is slow to remove from a disk), beside folders whose names a Windows
# path cannot hold and a link to /proc, then shows the tree with fewer open files
# allowed than there are levels.
tree=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$PWD")
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/site/a" "$tree/site/bad*name" "$tree/site/tab	name" "$tree/site/ask?"
ln -s /proc "$tree/site/procs"
(cd "$tree/site/a" && perl -e 'for (2 .. 20000) { mkdir "d" or die; chdir "d" or die }')
ln -s "$tree" disk
(ulimit -n 64 && "$ZOVA" run "$SCRIPT")
