#!/usr/bin/env bash
# Installs what the build needs on a fresh machine (Debian, as root or with sudo); an
# ordinary user without sudo is told the missing packages and the command for root.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
command -v make >/dev/null || need+=(make)
command -v pkg-config >/dev/null || need+=(pkg-config)
# The presenter of windows: Qt 6 Widgets (with Qt Test), and faces for offscreen drawing.
[ -f /usr/lib/x86_64-linux-gnu/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake ] ||
  [ -n "$(find /usr/lib -path '*cmake/Qt6Widgets/Qt6WidgetsConfig.cmake' -print -quit 2>/dev/null)" ] ||
  need+=(qt6-base-dev)
# The toolkit's own texts of its file dialogs in French, for the controls that show French.
[ -n "$(find /usr/share/qt6/translations -name 'qtbase_fr.qm' -print -quit 2>/dev/null)" ] ||
  need+=(qt6-translations-l10n)
# The tests that work the windows with real X input: a display server of their own (its
# screen is read from the file it keeps, by a reader built with the tests) and the input tool.
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
# The test that opens a display with the user's authorization cookie writes the cookies.
command -v xauth >/dev/null || need+=(xauth)
# The editors whose recipes the documents give, run by the documents' test (Emacs in batch,
# Vim also in a terminal of tmux's).
command -v vim >/dev/null || need+=(vim)
command -v emacs >/dev/null || need+=(emacs-nox)
command -v tmux >/dev/null || need+=(tmux)
# The tests that give a library's file an access list.
command -v setfacl >/dev/null || need+=(acl)
# The unit-test wrapper reads the report of a GoogleTest program's cases, and the checks
# of the tests' registration read CTest's list.
command -v jq >/dev/null || need+=(jq)
[ -d /usr/share/fonts/truetype/dejavu ] || need+=(fonts-dejavu-core)
[ -d /usr/share/fonts/opentype/urw-base35 ] || need+=(fonts-urw-base35)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    # An ordinary user without sudo: only root can install them.
    if ! command -v sudo >/dev/null; then
      echo "setup.sh: these packages are missing: ${need[*]}; install them as root:" \
        "apt-get install ${need[*]}" >&2
      exit 1
    fi
    sudo=sudo
  fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${need[@]}"
fi
