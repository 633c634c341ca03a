#!/usr/bin/env bash
# Checks that the includes of the source tree at $1 run only downwards:
#   Platform/Automation   the bottom: it includes nothing of the other platform folders
#   Platform/             includes nothing of Modules/ or Host/
#   Modules/              builds on Platform, never on Host/
# Names every include that runs the wrong way, and fails when there is one.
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

faults=0
while IFS= read -r line; do
  source=${line%%:*}
  included=${line#*\"}
  included=${included%%\"*}
  IFS=/ read -r top folder _ <<<"$source"
  home=$top/$folder
  reached_by "${source%/*}" "$included"
  [ "$reached" = "$home" ] && continue
  fault=0
  case "$home:$reached" in
    *:Host/*) fault=1 ;;
    Platform/*:Modules/*) fault=1 ;;
    Platform/Automation:Platform/*) fault=1 ;;
  esac
  if [ "$fault" = 1 ]; then
    echo "$source includes $included: $home may not include $reached"
    faults=$((faults + 1))
  fi
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' \
           $(ls -d Platform Modules 2>/dev/null))
if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) run up the layers"
  exit 1
fi
