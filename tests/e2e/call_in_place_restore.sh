# A document with a second name is written in place; should anything have stopped that
# write part-way, the reference's recipe puts the previous text back from the backup:
# `cp page.bak page.html` writes into the file, so both names and the owner stay.
printf 'var a;\n' > page.html
ln page.html other.html
chown 4242:4242 page.html
inode=$(stat -c %i page.html)
printf 'type CReturn "r"\nclick cmdOk\n' |
  "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc page.html --sel 0 --tty >/dev/null 2>err.txt
echo "exit $?"
cat err.txt
cat other.html
echo "-- restored"
cp page.bak page.html
cat other.html
[ "$(stat -c %i page.html)" = "$inode" ] && echo "the same file, its owner $(stat -c '%u, %h names' page.html)"
