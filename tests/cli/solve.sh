# The solver and the level validation: what the solver prints wins in the battle command just as it says, and
# validation fails for a level whose proof is missing, broken or no longer wins.
. "$(dirname "$0")/common.bash"

assets="$(dirname "$0")/../../assets"
data="$scratch/data"
mkdir "$data"

expect_exit 0 "$game" solve "$assets/levels/story/01.json" --jobs 2 --budget 120
grep -q "^best: won, allies' health left [0-9]*%, battle [0-9.]* s, " <<<"$out" || fail "no best army: $out"
grep -q "^cheapest: won, " <<<"$out" || fail "no cheapest army: $out"
solved=$out
for which in best cheapest; do
  grep -A1 "^$which:" <<<"$solved" | tail -1 >"$scratch/$which.json"
  said=$(grep "^$which:" <<<"$solved" | grep -o "health left [0-9]*%, battle [0-9.]* s")
  expect_exit 0 "$game" battle "$assets/levels/story/01.json" "$scratch/$which.json" --data-dir "$data"
  grep -q '^{"victory":true,' <<<"$out" || fail "the $which army lost: $out"
  # The battle's own figures, in the solver's words: the very battle the solver fought.
  fought=$(python3 -c 'import json, sys; o = json.loads(sys.argv[1])
print("health left %d%%, battle %.1f s" % (int(o["health"]["allies"] * 100 + 0.5), o["seconds"]))' "$out")
  [ "$fought" = "$said" ] || fail "the $which army's battle went otherwise ($fought) than the solver said ($said)"
done

expect_exit 2 "$game" solve "$assets/levels/story/01.json" --jobs 0
grep -q -- "--jobs needs at least 1" <<<"$err" || fail "bad jobs message: $err"
expect_exit 2 "$game" solve "$scratch/missing.json"
grep -q "missing.json" <<<"$err" || fail "missing level message: $err"
echo '{"blueGold": ' >"$scratch/broken-save.json"
expect_exit 2 "$game" solve "$assets/levels/story/01.json" --save "$scratch/broken-save.json"
grep -q "broken-save.json" <<<"$err" || fail "broken save message: $err"

# A folder of assets with one level: its proof found afresh, then spoilt in three ways.
mine="$scratch/assets"
mkdir -p "$mine/levels/story" "$mine/levels/proofs"
cp "$assets/units.json" "$mine/"
cp "$assets/levels/recipes.json" "$mine/levels/"
cp "$assets/levels/story/01.json" "$mine/levels/story/"
expect_exit 1 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "01.json: no proof" <<<"$err" || fail "a missing proof went unnoticed: $err"
expect_exit 0 "$game" validate-levels --assets "$mine" --jobs 2 --search --budget 90 --random-levels 2 --report "$scratch/report.md"
grep -q '"army": \[' "$mine/levels/proofs/01.json" || fail "no proof written: $(cat "$mine/levels/proofs/01.json")"
grep -q "^| 01.json | The Border Woods | [0-9]* |" "$scratch/report.md" || fail "no report row: $(cat "$scratch/report.md")"
grep -q "^| elves against undead |" <<<"$out" || fail "no table of kinds: $out"
grep -q "^| infantry wall, 50% archers, rows shuffled | [01] | [x ]* |$" <<<"$out" || fail "no table of recipes: $out"
grep -q "^Random levels, solved within their red gold: [0-2] of 2 won" <<<"$out" || fail "no random levels: $out"
grep -q "^Rank correlation of win share with level (Spearman; .*): new player over levels 1-1: +0.00; steady player over levels 1-1: +0.00.$" <<<"$out" \
  || fail "no rank correlations: $out"
grep -q "^| 01.json | cheapest: [^|]* | [^|]* | [^|]* | [0-5] of 5 | \(won\|lost\) |$" <<<"$out" || fail "no table of what the proof needs: $out"
grep -q "<polyline" "$scratch/images/level-curves.svg" || fail "no chart beside the report: $(ls "$scratch")"
grep -q "](images/level-curves.svg)" "$scratch/report.md" || fail "the report does not show the chart"
expect_exit 0 "$game" validate-levels --assets "$mine" --jobs 2
# One level is the last too: the gates ask that no recipe wins it, and this one is won by most.
expect_exit 1 "$game" validate-levels --assets "$mine" --jobs 2 --gates
grep -q "^elvenguard: gate broken: level 1 (01.json), the last, is won by an enemy-blind recipe" <<<"$err" \
  || fail "the gates passed a last level won by recipes: $err"

echo '{"army": [], "best": []}' >"$mine/levels/proofs/01.json"
expect_exit 1 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "01.json: the proof no longer wins" <<<"$err" || fail "a losing proof went unnoticed: $err"
echo '{"army": [' >"$mine/levels/proofs/01.json"
expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "proofs/01.json: " <<<"$err" || fail "broken proof message: $err"
echo '{"shuffleSeeds": [1], "recipes": [{"name": "x"}]}' >"$mine/levels/recipes.json"
expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "levels/recipes.json: recipes\[0\].parts: missing" <<<"$err" || fail "broken recipes message: $err"
rm "$mine/levels/recipes.json"
expect_exit 2 "$game" validate-levels --assets "$mine" --jobs 2
grep -q "levels/recipes.json" <<<"$err" || fail "missing recipes message: $err"
exit 0
