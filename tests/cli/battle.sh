# The headless battle: one JSON line, the same every time, and clear errors for bad inputs.
. "$(dirname "$0")/common.bash"

levels="$(dirname "$0")/../../assets/levels/story"
data="$scratch/data"
mkdir "$data"
cat >"$scratch/army.json" <<'ARMY'
[{"unitType": 1, "column": 3, "row": 2}, {"unitType": 4, "column": 3, "row": 4}, {"unitType": 0, "column": 1, "row": 3}]
ARMY

expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data"
first=$out
grep -Eq '^\{"victory":(true|false),"ended":true,"frames":[0-9]+,"seconds":[0-9.]+,"allies":\{"ARCHER":[0-9]+,"INFANTRY":[0-9]+,"PIKEMAN":[0-9]+,"CAVALRY":[0-9]+\},"enemies":\{"ARCHER":[0-9]+,"INFANTRY":[0-9]+,"PIKEMAN":[0-9]+,"CAVALRY":[0-9]+\},"health":\{"allies":[0-9.]+,"enemies":[0-9.]+\}\}$' <<<"$first" \
  || fail "unexpected outcome line: $first"
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data"
[ "$out" = "$first" ] || fail "the same battle gave another outcome: $out"
[ -z "$(ls -A "$data")" ] || fail "the battle wrote into the data folder: $(ls -A "$data")"

# The seed of the random numbers, still taken, sways no battle, nor does the order of the army's entries.
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data" --seed 4
[ "$out" = "$first" ] || fail "the seed changed the battle: $out"
cat >"$scratch/reversed.json" <<'ARMY'
[{"unitType": 0, "column": 1, "row": 3}, {"unitType": 4, "column": 3, "row": 4}, {"unitType": 1, "column": 3, "row": 2}]
ARMY
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/reversed.json" --data-dir "$data"
[ "$out" = "$first" ] || fail "the order of the army changed the battle: $out"

# A time limit that comes first gives up the battle.
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data" --max-seconds 1
grep -Eq '"ended":false,"frames":[0-9]+,"seconds":(1\.0|0\.99999[0-9]*|1\.00000[0-9]*),' <<<"$out" || fail "the time limit was not kept: $out"

# Bad inputs name the file and the entry, and exit 2.
echo '[{"unitType": 1, "column": 6, "row": 2}]' >"$scratch/enemy-tile.json"
expect_exit 2 "$game" battle "$levels/01.json" "$scratch/enemy-tile.json" --data-dir "$data"
grep -q "enemy-tile.json: \[0\] (column 6, row 2): not a free ally tile" <<<"$err" || fail "bad tile message: $err"
echo '[{"unitType": 1, "column": 1}]' >"$scratch/malformed.json"
expect_exit 2 "$game" battle "$levels/01.json" "$scratch/malformed.json" --data-dir "$data"
grep -q "malformed.json: \[0\].row: missing" <<<"$err" || fail "malformed army message: $err"
printf '{"title": "broken",\n"redGold": }' >"$scratch/level.json"
expect_exit 2 "$game" battle "$scratch/level.json" "$scratch/army.json" --data-dir "$data"
grep -q "level.json: .*line 2" <<<"$err" || fail "broken level message: $err"
expect_exit 2 "$game" battle "$scratch/missing.json" "$scratch/army.json" --data-dir "$data"
grep -q "missing.json" <<<"$err" || fail "missing level message: $err"
expect_exit 2 "$game" battle "$levels/01.json"
grep -q "Usage:" <<<"$err" || fail "a battle without its army does not show the usage"

# Upgrade levels a save cannot hold are read as the top level, with a warning, and the file is left as it is.
wild="$scratch/wild"
top="$scratch/top"
mkdir "$wild" "$top"
: >"$scratch/empty.script"
"$game" run "$scratch/empty.script" --data-dir "$top" >/dev/null 2>&1 || fail "a new game could not start in $top"
archer='s/("archerUpgrades":\{[^}]*"attackSpeedLevel":)0/\1'
sed -E "${archer}2000000000/" "$top/VoGameData.json" >"$wild/VoGameData.json"
sed -E -i "${archer}10/" "$top/VoGameData.json"
grep -q '"attackSpeedLevel":2000000000}' "$wild/VoGameData.json" || fail "the wild save was not prepared"
before=$(cat "$wild/VoGameData.json")
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$top"
at_top=$out
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$wild"
[ "$out" = "$at_top" ] || fail "a level far above the top fought otherwise than the top level: $out"
grep -q "VoGameData.json: archerUpgrades.attackSpeedLevel 2000000000 is above the top level 10; read as 10" <<<"$err" \
  || fail "no warning for the wild level: $err"
[ "$(cat "$wild/VoGameData.json")" = "$before" ] || fail "the battle rewrote the save"
exit 0
