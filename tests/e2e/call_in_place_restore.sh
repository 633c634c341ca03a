# A document with a second name is written in place; should anything have stopped that
# write part-way, the reference's recipe puts the previous text back from the backup:
# `cp page.bak page.html` writes into the file, so both names and the owner stay. The
# document is the caller's, or the user's that OWNER names (set by the driver of that case).
printf 'var a;\n' > page.html
ln page.html other.html
if [ -n "${OWNER:-}" ]; then chown "$OWNER:$OWNER" page.html; fi
before=$(stat -c '%i %u' page.html)
printf 'type CReturn "r"\nclick cmdOk\n' |
  "$ZOVA" call ZovaJScript.ZoJScript jscReturn --doc page.html --sel 0 --tty >/dev/null 2>err.txt
echo "exit $?"
cat err.txt
cat other.html
echo "-- restored"
cp page.bak page.html
cat other.html
owner=$(stat -c %u page.html)
[ "$owner" = "$(id -u)" ] && owner="the caller"
[ "$(stat -c '%i %u' page.html)" = "$before" ] &&
  echo "the same file, its owner $owner, $(stat -c %h page.html) names"
