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
# A source includes its own folder and the layers below its own. Names every include that
# runs the wrong way, or that reaches a platform folder with no place in the order, and
# fails when there is one.
set -euo pipefail
cd "$1"

# The first two parts of the path that an include names: written from the source's own
# folder ("../Files/AtomicFile.h"), or else from the root of the tree.
reached_by() {
  local folder=$1 included=$2 part
  local -a parts=()
  if [[ $included == ../* || $included == ./* || -e $folder/$included ]]; then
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
  reached=${parts[0]-}/${parts[1]-}
}

# The layer of a folder (its first two parts); none for what is no layer of the tree.
layer_of() {
  case $1 in
    Platform/Automation) layer=1 ;;
    Platform/Files) layer=2 ;;
    Platform/Win32) layer=3 ;;
    Platform/Forms) layer=4 ;;
    Platform/Outside | Platform/QtPresenter) layer=5 ;;
    Platform/*) layer=unknown ;;
    Modules/*) layer=6 ;;
    Host/*) layer=7 ;;
    *) layer= ;;
  esac
}

faults=0
while IFS= read -r line; do
  source=${line%%:*}
  included=${line#*\"}
  included=${included%%\"*}
  IFS=/ read -r top folder _ <<<"$source"
  home=$top/$folder
  reached_by "${source%/*}" "$included"
  [ "$reached" = "$home" ] && continue
  layer_of "$home"
  own=$layer
  layer_of "$reached"
  fault=
  if [ "$own" = unknown ]; then
    fault="$home has no place in the layers"
  elif [ "$layer" = unknown ]; then
    fault="$reached has no place in the layers"
  elif [ -z "$layer" ]; then
    :
  elif [ "$layer" -gt "$own" ] || { [ "$layer" = "$own" ] && [ "$top" = Platform ]; }; then
    fault="$home may not include $reached"
  fi
  if [ -n "$fault" ]; then
    echo "$source includes $included: $fault"
    faults=$((faults + 1))
  fi
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' \
           $(ls -d Platform Modules 2>/dev/null))
if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) run up the layers"
  exit 1
fi
