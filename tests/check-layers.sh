#!/usr/bin/env bash
# Checks that the includes of the source tree at $1 run only down the layers. From the
# bottom:
#   Platform/Automation   values, errors, dispatch, events, the class registry
#   Platform/Files        the POSIX file layer: atomic rewrites, folder lock, file access
#   Platform/Win32        the Win32 stand-ins: drive paths, profiles, settings, system facts
#   Platform/Forms        forms and their controls, presenters, the platform's start-up
#   Platform/Outside, Platform/QtPresenter
#                         side by side, neither including the other
#   Modules/              the controls
#   Host/                 the zova host
#   examples/             programs built against the installed package (<zova/...>)
# A source includes its own folder and the layers below its own. The windows' library
# (Platform/QtPresenter) is loaded by the host with dlopen and never built into anything
# else: no other folder includes its headers. The tests' files (tests/, a folder's tests/)
# are included by tests only. Names every include that breaks one of these rules, or that
# reaches a platform folder with no place in the order, and fails when there is one.
set -euo pipefail
cd "$1"

# The path that an include names, its parts resolved: written from the source's own folder
# ("../Files/AtomicFile.h"), or else from the root of the tree; an installed header
# (<zova/Forms/Form.h>) is the platform's.
resolve() {
  local folder=$1 included=$2 part
  local -a parts=()
  if [[ $included == '<'* ]]; then
    included=Platform/${included#<zova/}
    included=${included%>}
  elif [[ $included == ../* || $included == ./* || -e $folder/$included ]]; then
    IFS=/ read -ra parts <<<"$folder"
  fi
  local -a names
  IFS=/ read -ra names <<<"$included"
  for part in "${names[@]}"; do
    case $part in
      ..) unset 'parts[${#parts[@]}-1]' ;;
      .) ;;
      *) parts+=("$part") ;;
    esac
  done
  local IFS=/
  resolved="${parts[*]}"
}

# The folder of the tree that a path lies in: a platform folder or a module (its first two
# parts), the host or the examples.
area_of() {
  case $1 in
    Host | Host/* | examples | examples/*) area=${1%%/*} ;;
    *) IFS=/ read -r first second _ <<<"$1" && area=$first/$second ;;
  esac
}

# The layer of a folder of the tree; none for what is no layer of the tree.
layer_of() {
  case $1 in
    Platform/Automation) layer=1 ;;
    Platform/Files) layer=2 ;;
    Platform/Win32) layer=3 ;;
    Platform/Forms) layer=4 ;;
    Platform/Outside | Platform/QtPresenter) layer=5 ;;
    Platform/*) layer=unknown ;;
    Modules/*) layer=6 ;;
    Host) layer=7 ;;
    examples) layer=8 ;;
    *) layer= ;;
  esac
}

# Whether a path lies in a folder of tests.
of_tests() {
  [[ /$1/ == */tests/* ]]
}

faults=0
while IFS= read -r line; do
  source=${line%%:*}
  included=${line#*:}
  if [[ $included =~ \"([^\"]*)\" ]]; then
    included=${BASH_REMATCH[1]}
  else
    [[ $included =~ (\<[^\>]*\>) ]] && included=${BASH_REMATCH[1]}
  fi
  area_of "$source"
  home=$area
  resolve "${source%/*}" "$included"
  area_of "$resolved"
  reached=$area
  fault=
  if of_tests "$resolved" && ! of_tests "$source"; then
    fault="$home may not include $resolved: only tests include the tests' files"
  elif [ "$reached" = "$home" ]; then
    continue
  elif [ "$reached" = Platform/QtPresenter ]; then
    fault="$home may not include Platform/QtPresenter: the windows' library is loaded by the host with dlopen, never built in"
  else
    layer_of "$home"
    own=$layer
    layer_of "$reached"
    if [ "$own" = unknown ]; then
      fault="$home has no place in the layers"
    elif [ "$layer" = unknown ]; then
      fault="$reached has no place in the layers"
    elif [ -z "$layer" ]; then
      :
    elif [ "$layer" -gt "$own" ] || { [ "$layer" = "$own" ] && [[ $home == Platform/* ]]; }; then
      fault="$home may not include $reached"
    fi
  fi
  if [ -n "$fault" ]; then
    echo "$source includes $included: $fault"
    faults=$((faults + 1))
  fi
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<zova/)' \
           --include='*.h' --include='*.cpp' $(ls -d Platform Modules Host examples 2>/dev/null) |
           LC_ALL=C sort)
if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) break the layers"
  exit 1
fi
