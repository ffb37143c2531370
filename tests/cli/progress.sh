# The save file: created with the default progress on the first run, kept on the next, set aside when broken.
. "$(dirname "$0")/common.bash"

data="$scratch/data"
mkdir "$data"
save="$data/VoGameData.json"

# Run from another folder: the executable finds its own assets.
cd "$scratch"
expect_exit 0 "$game" --headless --frames 10 --data-dir "$data"
[ -f "$save" ] || fail "no save file was created"
grep -q '^{"blueGold":0,"currentLevel":{"levelId":"ef3ee57a-5dc9-4ad1-b144-ce6d19fdc947","isCompleted":false},"levelStates":\[' "$save" \
  || fail "the save file does not begin with the default progress: $(head -c 200 "$save")"
grep -q "Levels loaded" <<<"$err" || fail "the level manager did not log its load line: $err"

# A second run loads the file as it is and does not reset it.
sed -i 's/"blueGold":0/"blueGold":77/' "$save"
before=$(cat "$save")
expect_exit 0 "$game" --headless --frames 10 --data-dir "$data"
[ "$(cat "$save")" = "$before" ] || fail "the second run changed the save file"

# A broken save is moved aside, never overwritten, and the game goes on from a new progress.
printf '{"blueGold": 12, "levelStates": [' >"$save"
expect_exit 0 "$game" --headless --frames 1 --data-dir "$data"
aside=$(ls "$data" | grep '^VoGameData.json.broken-' || true)
[ -n "$aside" ] || fail "the broken save was not moved aside: $(ls "$data")"
[ "$(cat "$data/$aside")" = '{"blueGold": 12, "levelStates": [' ] || fail "the broken save was changed"
grep -q "VoGameData.json" <<<"$err" || fail "no log line names the broken save file: $err"
grep -q '"blueGold":0' "$save" || fail "no new default progress after the broken save"
ls -a "$data" | grep -q 'tmp' && fail "a temporary file was left behind: $(ls -a "$data")"
exit 0
