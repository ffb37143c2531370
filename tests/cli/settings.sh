# The settings file: read when the game starts, set aside when broken (the defaults used instead), and written
# only by a change.
. "$(dirname "$0")/common.bash"

data="$scratch/data"
mkdir "$data"
file="$data/Settings.json"
script="$scratch/test.script"
labels() {
  printf '%s\n' "step" "click Canvas/SafeArea/onMenu/btSettings" \
    "expect /scene/Canvas/SafeArea/onSettings/pnlSettings {\"txtVolume\": {\"@text\": \"$1\"}, \"btMute\": {\"Label\": {\"@text\": \"$2\"}}, \"btDamageNumbers\": {\"Label\": {\"@text\": \"$3\"}}, \"btFrameRate\": {\"Label\": {\"@text\": \"$4\"}}, \"btSideColours\": {\"Label\": {\"@text\": \"$5\"}}, \"btLeftHanded\": {\"Label\": {\"@text\": \"$6\"}}, \"btGraphics\": {\"Label\": {\"@text\": \"$7\"}}}" \
    >"$script"
}

# No file: the defaults, and no file is written just for looking.
labels "Volume 100%" "Sound: On" "Damage numbers: On" "Frame rate: 60" "Side colours: Standard" "Left-handed: Off" "Graphics: Balanced"
expect_exit 0 "$game" run "$script" --data-dir "$data"
[ -f "$file" ] && fail "looking at the settings wrote $file"

# A file written by an earlier run is what the next run starts with.
printf '{"volume": 0.4, "muted": true, "damageNumbers": false, "frameRateCap": 30, "colourBlindSides": true, "leftHanded": true, "graphics": "Sharp"}' >"$file"
labels "Volume 40%" "Sound: Off" "Damage numbers: Off" "Frame rate: 30" "Side colours: High contrast" "Left-handed: On" "Graphics: Sharp"
expect_exit 0 "$game" run "$script" --data-dir "$data"

# Broken files of every kind are moved aside unchanged, named in the log, and the defaults are used.
for broken in '{"volume": 0.4, "muted": tru' '[1, 2]' '{"volume": "loud"}' '{"volume": 1.5}' '{"frameRateCap": 45}' '{"graphics": "Ultra"}'; do
  rm -f "$data"/Settings.json*
  printf '%s' "$broken" >"$file"
  labels "Volume 100%" "Sound: On" "Damage numbers: On" "Frame rate: 60" "Side colours: Standard" "Left-handed: Off" \
    "Graphics: Balanced"
  expect_exit 0 "$game" run "$script" --data-dir "$data"
  aside=$(ls "$data" | grep '^Settings.json.broken-' || true)
  [ -n "$aside" ] || fail "the broken settings $broken were not moved aside: $(ls "$data")"
  [ "$(cat "$data/$aside")" = "$broken" ] || fail "the broken settings $broken were changed"
  grep -q "error: The settings file .*Settings.json cannot be used" <<<"$err" ||
    fail "no error names the broken settings file $broken: $err"
  [ -f "$file" ] && fail "a new $file replaced the broken one $broken without a change"
done

# A change writes the whole file at once, and no temporary file is left behind.
printf '%s\n' "step" "click Canvas/SafeArea/onMenu/btSettings" "click Canvas/SafeArea/onSettings/pnlSettings/btMute" >"$script"
expect_exit 0 "$game" run "$script" --data-dir "$data"
grep -q '"muted": true' "$file" || fail "the change was not written: $(cat "$file")"
ls -a "$data" | grep -q 'tmp' && fail "a temporary file was left behind: $(ls -a "$data")"
exit 0
