# The scripted runner's own answers: a dump is one JSON line, a malformed line exits 2 naming its number, a
# failed expectation exits 1 saying what was expected and found.
. "$(dirname "$0")/common.bash"

script() {
  printf '%s\n' "$@" >"$scratch/test.script"
}
data=(--data-dir "$scratch/data")

script "# comment" "step 2" "dump" "dump"
expect_exit 0 "$game" run "$scratch/test.script" "${data[@]}"
[ "$(wc -l <<<"$out")" -eq 2 ] || fail "two dumps did not print two lines: $out"
first=$(head -n 1 <<<"$out")
grep -q '"frame":2' <<<"$first" || fail "the dump does not show frame 2: $first"
grep -q '"log":\["CL0","Levels loaded","GameData - Golds loaded","Upgrades are loaded","GameData - Loaded Levels"\]' <<<"$first" ||
  fail "the first dump lacks the start-up log lines: $first"
grep -q '"log":\[\]' <<<"$(tail -n 1 <<<"$out")" || fail "the second dump repeats log lines of the first"

# The day the game takes for today: --date sets it, a date line sets another, and without either it is the real one.
script "step" "expect /challenge/day \"2031-07-15\"" "date 2032-02-29" "step" "expect /challenge/day \"2032-02-29\""
expect_exit 0 "$game" run "$scratch/test.script" --date 2031-07-15 "${data[@]}"
script "step" "dump"
before=$(date -u +%F)
expect_exit 0 "$game" run "$scratch/test.script" "${data[@]}"
after=$(date -u +%F)  # the day may turn while it runs
grep -qE "\"challenge\":\{\"day\":\"($before|$after)\"" <<<"$out" ||
  fail "without --date the challenge is not today's (UTC): $(grep -o '"challenge":{[^}]*}' <<<"$out")"

script "step" "" "step two"
expect_exit 2 "$game" run "$scratch/test.script" "${data[@]}"
grep -q "test.script:3: step needs a number of frames" <<<"$err" || fail "a malformed line is not named: $err"

script "step" "fly away"
expect_exit 2 "$game" run "$scratch/test.script" "${data[@]}"
grep -q "test.script:2: unknown command 'fly'" <<<"$err" || fail "an unknown command is not named: $err"

script "step" "expect /scene/Canvas/@tag \"Board\""
expect_exit 1 "$game" run "$scratch/test.script" "${data[@]}"
grep -q 'test.script:2: expected /scene/Canvas/@tag to be "Board", found "Canvas"' <<<"$err" ||
  fail "a failed expectation does not say what it expected and found: $err"

script "expect /scene/Nowhere/@active true"
expect_exit 1 "$game" run "$scratch/test.script" "${data[@]}"
grep -q "test.script:1: expected /scene/Nowhere/@active to be true, but there is nothing there" <<<"$err" ||
  fail "an expectation of a missing value is not explained: $err"

script "click Canvas/Nowhere"
expect_exit 1 "$game" run "$scratch/test.script" "${data[@]}"
grep -q "test.script:1: no object at 'Canvas/Nowhere'" <<<"$err" || fail "a missing object is not named: $err"

for line in "run" "run $scratch/test.script --headless --frames 1" "run $scratch/test.script run x" \
  "run $scratch/missing.script"; do
  # shellcheck disable=SC2086
  expect_exit 2 "$game" $line
  grep -q "Usage:" <<<"$err" || fail "'$line' does not print the usage"
done
