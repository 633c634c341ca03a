#!/usr/bin/env bash
# No program or library of the build, nor of an install of it, looks for libraries in the
# folder it is run from: every element of a run path (RUNPATH or RPATH) is an absolute
# folder or one relative to the file itself ($ORIGIN). An empty element, or a relative one,
# is the working folder to the loader, searched before the system's libraries.
# Usage: run-paths.sh CMAKE BUILD_DIR WORK_DIR
set -eu
cmake=$1 build=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null

bad=0 read=0
check_tree() { # FOLDER [FOLDER-TO-LEAVE-OUT...]: every ELF file below the folder
  local tree=$1 file dynamic paths element
  shift
  local prune=()
  for skip in "$@"; do prune+=(-path "$skip" -prune -o); done
  while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file")" = $'\x7fELF' ] || continue
    read=$((read + 1))
    # A file that cannot be read is no file without a run path.
    dynamic=$(readelf -d "$file") || {
      echo "$file: its dynamic section cannot be read"
      exit 1
    }
    paths=$(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*path: \[\(.*\)\]$/\2/p' <<<"$dynamic")
    while IFS= read -r line; do
      [ -n "$line" ] || continue
      # Each element, the empty ones too (a leading, doubled or trailing colon).
      while IFS= read -r -d : element; do
        case $element in
          /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
          *)
            echo "$file: run path [$line] has the element '$element'"
            bad=$((bad + 1))
            ;;
        esac
      done <<<"$line:"
    done <<<"$paths"
  done < <(find "$tree" "${prune[@]}" -type f ! -name '*.o' -print0)
}

# The build's own files; the tests' work folders hold what the tests made or copied.
check_tree "$build" "$build/script-runs" "$build/xdg" "$build/tests-xdg"
built=$read
check_tree "$work/prefix"
[ "$built" -gt 0 ] && [ "$read" -gt "$built" ] || {
  echo "no ELF file found to read ($built in the build, $((read - built)) installed)"
  exit 1
}
[ "$bad" -eq 0 ] || exit 1
echo "$read ELF files read: no empty or relative run-path element"
