# A focus lost in the middle of a battle saves the progress at once, in the save file's own form; a battle that keeps
# the focus writes nothing.
. "$(dirname "$0")/common.bash"

data=(--data-dir "$scratch/data")
save="$scratch/data/VoGameData.json"
printf '%s\n' "step" >"$scratch/new.script"
expect_exit 0 "$game" run "$scratch/new.script" "${data[@]}"
[ -f "$save" ] || fail "a new game wrote no save file"
cp "$save" "$scratch/written.json"

battle=("level 1" "step" "down Canvas/SafeArea/pnlUnitSelection/btInfantary" "move tile 3 2 4" "up"
  "click Canvas/SafeArea/onGame/btStartBattle"
  "click Canvas/SafeArea/onGame/pnlUnspentGold/btYes" "step 30")
# Blank lines at the end still read as the same progress, and show whether the file was written again.
printf '\n\n' >>"$save"
cp "$save" "$scratch/padded.json"

printf '%s\n' "${battle[@]}" "step 30" >"$scratch/kept.script"
expect_exit 0 "$game" run "$scratch/kept.script" "${data[@]}"
cmp -s "$save" "$scratch/padded.json" || fail "a battle that kept the focus wrote the save file"

printf '%s\n' "${battle[@]}" "focus lost" "expect /scene/Canvas/SafeArea/onGame/pnlPause/@active true" \
  "focus gained" >"$scratch/lost.script"
expect_exit 0 "$game" run "$scratch/lost.script" "${data[@]}"
cmp -s "$save" "$scratch/written.json" || fail "a lost focus did not save the progress: $(cat "$save")"
ls "$scratch/data" | grep -q broken && fail "the save was set aside: $(ls "$scratch/data")"
exit 0
