# x.bak is a folder, so x.js has no place for its backup; the folder ro belongs to the
# unprivileged user who runs the host and refuses writing (the superuser would write
# anyway, so the host runs as that user).
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}
mkdir -p w/x.bak ro
printf 'old x\r\n' > w/x.js
printf 'keep\r\n' > w/x.bak/keep.txt
printf 'old y\r\n' > ro/y.js
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 w ro
fi
chmod 555 ro
as_user "$ZOVA" run "$SCRIPT"
chmod 755 ro
ls -A w ro w/x.bak
