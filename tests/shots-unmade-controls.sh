#!/usr/bin/env bash
# zova shots fails (status 1) when a registered control cannot be made, with one line for
# each that names it and says why: a deliverable cut short beside a whole one (whose forms
# are drawn all the same), and every control of an install moved away without
# `zova register`, and a control whose registry entry the reader leaves out.
# Usage: shots-unmade-controls.sh ZOVA WHOLE_DELIVERABLE CUT_DELIVERABLE WORK_DIR
set -u
zova=$1 whole=$2 cut=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen
classes=$XDG_DATA_HOME/zova/classes
failed=0
fail() {
  echo "$*"
  failed=1
}
# shots FOLDER LINE...: runs zova shots into FOLDER; status 1, and on standard error these
# lines (in any order, each a pattern whose * stands for any text) and no other.
shots() {
  local folder=$1
  shift
  "$zova" shots "$folder" >out.txt 2>err.txt
  local status=$?
  cat out.txt err.txt
  [ "$status" -eq 1 ] || fail "$folder: exit $status, not 1"
  local said wanted
  mapfile -t said < <(sort err.txt)
  mapfile -t wanted < <(printf '%s\n' "$@" | sort)
  [ "${#said[@]}" -eq "${#wanted[@]}" ] || fail "$folder: ${#said[@]} lines, not ${#wanted[@]}"
  for i in "${!wanted[@]}"; do
    # shellcheck disable=SC2053 # the pattern is meant
    [[ ${said[i]-} == ${wanted[i]} ]] || fail "$folder: not a line of the form: ${wanted[i]}"
  done
}
"$zova" register "$whole" || exit 1
whole_class=$(sed -n 's/^ProgID=//p' "$classes"/*.class)
"$zova" register "$cut" || exit 1
cut_class=$(sed -n 's/^ProgID=//p' "$(grep -l "^Library=$cut$" "$classes"/*.class)")

# A deliverable cut where its last loadable segment starts (an interrupted copy).
last=$(readelf -lW "$cut" | awk '$1 == "LOAD" { offset = $2 } END { print offset }')
head -c $(((last / 4096) * 4096)) "$cut" >cut.so
sed -i "s|^Library=$cut$|Library=$work/cut.so|" "$classes"/*.class
shots partly "zova shots: $cut_class cannot be made: ActiveX component can't create object: class $cut_class refused: the library $work/cut.so is cut short: its contents need * bytes, the file has $(stat -c %s cut.so)"
grep -q '^zova shots: [1-9][0-9]* forms drawn in partly$' out.txt || fail "the whole control's forms were not drawn"
[ "$(find partly -type f | wc -l)" -gt 0 ] || fail "no picture of the whole control"

# An entry that the registry's reader leaves out, as others may write it: its control is
# not made either.
whole_entry=$(grep -l "^ProgID=$whole_class$" "$classes"/*.class)
chmod o+w "$whole_entry"
shots unread \
  "zova: the class registry's $whole_entry is left out: it may be written by all (run 'chmod go-w $whole_entry' to end that)" \
  "zova shots: the control of the class registry's $whole_entry cannot be made: the entry is not read" \
  "zova shots: $cut_class cannot be made: *"
grep -qx 'zova shots: 0 forms drawn in unread' out.txt || fail "forms said drawn"
chmod o-w "$whole_entry"

# An install moved away: no library is where it was registered.
sed -i "s|^Library=.*/\([^/]*\)$|Library=$work/moved/\1|" "$classes"/*.class
shots none \
  "zova shots: $cut_class cannot be made: ActiveX component can't create object: cannot load $work/moved/cut.so ($work/moved/cut.so: cannot open shared object file: No such file or directory); it is no longer where it was registered: run 'zova register' again" \
  "zova shots: $whole_class cannot be made: ActiveX component can't create object: cannot load $work/moved/$(basename "$whole") ($work/moved/$(basename "$whole"): cannot open shared object file: No such file or directory); it is no longer where it was registered: run 'zova register' again"
grep -qx 'zova shots: 0 forms drawn in none' out.txt || fail "forms said drawn"
exit $failed
