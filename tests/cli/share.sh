# Share codes on the command line: a level file and its army come back from their code, and a battle fought from
# the code ends as the one fought from the files; bad codes are refused with what is wrong, and nothing is written.
. "$(dirname "$0")/common.bash"

levels="$(dirname "$0")/../../assets/levels/story"
data="$scratch/data"
mkdir "$data"
echo '[{"unitType": 1, "column": 3, "row": 2}, {"unitType": 0, "column": 1, "row": 3}]' >"$scratch/army.json"

expect_exit 0 "$game" code "$levels/07.json" "$scratch/army.json" --data-dir "$data"
code=$(head -1 <<<"$out")
[[ "$code" =~ ^[0-9A-HJKMNP-TV-Z]{3,79}$ ]] || fail "not a code: $code"
[ "$(sed -n 2p <<<"$out")" = "http://127.0.0.1:8080/#c=$code" ] || fail "not the code's link: $out"

expect_exit 0 "$game" battle "$levels/07.json" "$scratch/army.json" --data-dir "$data"
from_files=$out
for level in "$code" "http://127.0.0.1:8080/#c=$code"; do
  expect_exit 0 "$game" battle "$level" --data-dir "$data"
  [ "$out" = "$from_files" ] || fail "the battle of $level went otherwise: $out, not $from_files"
done
# The code's level with an army file; the code of the code is the code.
expect_exit 0 "$game" battle "$code" "$scratch/army.json" --data-dir "$data"
[ "$out" = "$from_files" ] || fail "the code's level with the army file went otherwise: $out"
expect_exit 0 "$game" code "$code" --data-dir "$data"
[ "$(head -1 <<<"$out")" = "$code" ] || fail "the code's own code differs: $out"

# A code without an army is a level for solve, and needs an army for battle.
expect_exit 0 "$game" code "$levels/01.json" --data-dir "$data"
bare=$(head -1 <<<"$out")
expect_exit 2 "$game" battle "$bare" --data-dir "$data"
grep -q "battle needs LEVEL.json and ARMY.json, or a CODE that holds an army" <<<"$err" || fail "no army message: $err"
expect_exit 0 "$game" solve "$bare" --budget 40 --jobs 2 --data-dir "$data"
grep -q "^best: won" <<<"$out" || fail "solve found no win on the code's level: $out"

# One character changed is refused; so is an army the level's red gold cannot pay.
last=${code: -1}
other=$([ "$last" = 7 ] && echo 8 || echo 7)
expect_exit 2 "$game" battle "${code%?}$other" --data-dir "$data"
grep -q "is refused: the check characters do not match" <<<"$err" || fail "changed code message: $err"
echo '[{"unitType": 2, "column": 0, "row": 0}, {"unitType": 2, "column": 0, "row": 1}]' >"$scratch/dear.json"
expect_exit 2 "$game" code "$levels/01.json" "$scratch/dear.json" --data-dir "$data"
red_gold=$(grep -o '"redGold": *[0-9]*' "$levels/01.json" | grep -o '[0-9]*$')
grep -q "01.json: has no code: the army costs 350 red gold, more than the level's $red_gold" <<<"$err" || fail "dear army: $err"
[ -z "$(ls -A "$data")" ] || fail "codes wrote into the data folder: $(ls -A "$data")"
