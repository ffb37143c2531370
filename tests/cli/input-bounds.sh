# Inputs the tools refuse before any battle: levels no army fits, boards beyond the limit, unnamed tile values,
# unit statistics out of range and a report that could not be written.
. "$(dirname "$0")/common.bash"

assets="$(dirname "$0")/../../assets"
level01="$assets/levels/story/01.json"

# A level like the first with its red gold (or its board) replaced.
with() {
  python3 -c '
import json, sys
level = json.load(open(sys.argv[1]))
level.update(json.loads(sys.argv[2]))
print(json.dumps(level))' "$level01" "$1"
}

# Nothing fits: no search, no battle, the reason said, exit code 3.
for change in '{"redGold": 0}' '{"redGold": 50}' '{"redGold": -5}' '{"tableData": []}' \
  '{"tableData": [{"columnData": []}, {"columnData": []}]}'; do
  with "$change" >"$scratch/level.json"
  expect_exit 3 "$game" solve "$scratch/level.json" --jobs 2 --budget 20
  grep -q "level.json: no army fits: " <<<"$err" || fail "$change: no reason given: $err"
  [ -z "$out" ] || fail "$change: searched all the same: $out"
done
grep -q "the board has no free ally tile" <<<"$err" || fail "the empty board's reason: $err"
with '{"redGold": 50}' >"$scratch/level.json"
expect_exit 3 "$game" solve "$scratch/level.json" --jobs 2
grep -q "50 red gold buys no unit (the cheapest costs 100)" <<<"$err" || fail "the short purse's reason: $err"

mine="$scratch/assets"
mkdir -p "$mine/levels/story" "$mine/levels/proofs"
cp "$assets/units.json" "$mine/"
cp "$assets/levels/recipes.json" "$mine/levels/"
with '{"redGold": 0}' >"$mine/levels/story/01.json"
expect_exit 1 "$game" validate-levels --assets "$mine" --jobs 2 --search --budget 20 --random-levels 0
grep -q "01.json: no army fits: 0 red gold buys no unit" <<<"$err" || fail "validate-levels --search: $err"

# Boards beyond 32 columns of 32 tiles, and tiles of no named type, are refused as the level is read.
with "{\"tableData\": $(python3 -c 'import json; print(json.dumps([{"columnData": [{}] * 7}] * 40))')}" >"$scratch/wide.json"
echo '[]' >"$scratch/army.json"
expect_exit 2 "$game" battle "$scratch/wide.json" "$scratch/army.json" --data-dir "$scratch/data"
grep -q "wide.json: level text, tableData: the board has 40 columns of 7 tiles; a board has at most 32 columns of at most 32 tiles" <<<"$err" \
  || fail "a board too wide: $err"
python3 -c '
import json, sys
level = json.load(open(sys.argv[1]))
level["tableData"][5]["columnData"][2]["unitType"] = 99
print(json.dumps(level))' "$level01" >"$scratch/unit99.json"
expect_exit 2 "$game" solve "$scratch/unit99.json" --jobs 2
grep -q "unit99.json: level text, tableData\[5\].columnData\[2\].unitType: column 5, row 2: unitType 99 is no unit type" <<<"$err" \
  || fail "an unnamed unit type: $err"
cp "$scratch/unit99.json" "$mine/levels/story/01.json"
expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "story/01.json: level text, tableData\[5\]" <<<"$err" || fail "a story level with an unnamed unit type: $err"
cp "$level01" "$mine/levels/story/01.json"

# Unit statistics out of range, through the assets of validate-levels.
python3 -c '
import json, sys
units = json.load(open(sys.argv[1]))
units["templates"][2]["attackSpeed"] = 1e6
print(json.dumps(units))' "$assets/units.json" >"$mine/units.json"
expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "units.json: templates\[2\].attackSpeed: 1000000 is out of range (0.05 to 20)" <<<"$err" || fail "attack speed 1e6: $err"
cp "$assets/units.json" "$mine/"

# A report that cannot be written stops validate-levels before its first battle: nothing is reported.
mkdir "$scratch/folder.md"
for report in "$scratch/folder.md" "$scratch/missing/report.md"; do
  expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2 --report "$report"
  [ -z "$out" ] || fail "$report: the battles were fought first: $out"
  grep -q "$report: " <<<"$err" || fail "$report: the report is not named: $err"
done
grep -q "there is no folder $scratch/missing to write the report in" <<<"$err" || fail "the missing folder: $err"
# Nor can a chart go where a file stands in for its folder.
mkdir "$scratch/chartless"
touch "$scratch/chartless/images"
expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2 --report "$scratch/chartless/levels.md"
[ -z "$out" ] || fail "the chart's folder: the battles were fought first: $out"
grep -q "chartless/images: the folder for the chart beside the report cannot be made or written" <<<"$err" \
  || fail "the chart's folder is not named: $err"
exit 0
