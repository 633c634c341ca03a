# A folder whose names can be read but whose entries cannot be opened (mode 644) stands
# between other folders; the host runs as an unprivileged user, as the superuser searches
# every folder.
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}
mkdir -p disk/site/a disk/site/locked/inner disk/site/open/inner disk/site/z/last
chmod 644 disk/site/locked
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 disk
fi
as_user "$ZOVA" run "$SCRIPT"
chmod 755 disk/site/locked
