#!/usr/bin/env bash
# A script that its reader may not open: the system's reason, status 2. Root reads any
# file, so the check runs as an unprivileged user then.
set -eu
expect=$1 zova=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
echo 'doc D' >"$dir/locked.zova"
chmod 000 "$dir/locked.zova"
drop=()
[ "$(id -u)" -eq 0 ] && drop=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${drop[@]}" "$expect" 2 stderr "zova run: cannot read $dir/locked.zova: Permission denied" \
  "$zova" run "$dir/locked.zova"
