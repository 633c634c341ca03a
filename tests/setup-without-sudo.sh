#!/usr/bin/env bash
# scripts/setup.sh run by an ordinary user on a machine without sudo, one of the commands it
# checks for (xdotool) missing: one line on standard error names the missing packages and
# the command that root can run to install them, the status is not 0, and nothing is
# installed. Root plays the ordinary user (nobody); an ordinary user is one already.
# Usage: setup-without-sudo.sh SETUP_SCRIPT WORK_DIR
set -u
setup=$1 work=$2
rm -rf "$work" && mkdir -p "$work/bin"
# The tools the script runs and the commands it checks for, but for sudo and xdotool; an
# apt-get that only notes that it was run.
for tool in bash id find cmake g++ make pkg-config Xvfb xauth vim emacs tmux setfacl jq; do
  found=$(command -v "$tool") && ln -s "$found" "$work/bin/$tool"
done
printf '#!/bin/sh\necho "$*" >>%q\n' "$work/apt-get.ran" >"$work/bin/apt-get"
chmod 755 "$work" "$work/bin/apt-get"
as_user() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}
cp "$setup" "$work/setup.sh"
cd "$work"
if ! as_user test -x "$work/setup.sh"; then
  echo "the user nobody cannot reach $work: not tried"
  exit 77
fi
as_user env -i PATH="$work/bin" "$work/setup.sh" >"$work/out" 2>"$work/err"
status=$?
echo "exit $status"
echo "stdout: $(cat "$work/out")"
echo "stderr: $(cat "$work/err")"
[ "$status" -ne 0 ] || { echo "expected a status other than 0"; exit 1; }
[ -s "$work/out" ] && { echo "expected nothing on standard output"; exit 1; }
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "expected one line on standard error"; exit 1; }
said=$(cat "$work/err")
packages=${said#'setup.sh: these packages are missing: '}
packages=${packages%%;*}
[ "$said" = "setup.sh: these packages are missing: $packages; install them as root: apt-get install $packages" ] ||
  { echo "expected the missing packages and the command for root"; exit 1; }
[[ " $packages " == *" xdotool "* ]] || { echo "expected xdotool among the missing packages"; exit 1; }
[ ! -e "$work/apt-get.ran" ] || { echo "apt-get was run: $(cat "$work/apt-get.ran")"; exit 1; }
