# The lists belong to an unprivileged user who runs the host: the anchor list is
# write-only, the other folder read-only. (The superuser reads and writes everything, so
# the host runs as that user.)
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 locked readonly
fi
chmod 200 locked/anchors.txt
chmod 555 readonly
as_user "$ZOVA" run "$SCRIPT"
chmod 755 readonly
echo "-- the unread list is the backup, whole and with its mode"
stat -c '%a %n' locked/anchors.txt locked/anchors.bak
chmod 600 locked/anchors.txt locked/anchors.bak
sed -n l locked/anchors.txt locked/anchors.bak
echo "-- the read-only folder's list is as it was"
sed -n l readonly/anchors.txt
ls -A locked readonly
