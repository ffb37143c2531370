# Pictures rendered offscreen: a PNG of the asked size, after frames or after a script; bad requests exit 2.
. "$(dirname "$0")/common.bash"
data=(--data-dir "$scratch/data")

# Width and height from a PNG's header: the 4-byte big-endian numbers after the signature and the IHDR tag.
png_size() {
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$1 is no PNG file"
  local bytes
  read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

expect_exit 0 "$game" shot "$scratch/first.png" "${data[@]}"
[ "$(png_size "$scratch/first.png")" = "720x1280" ] || fail "the default picture is $(png_size "$scratch/first.png")"

expect_exit 0 "$game" shot "$scratch/small.png" --frames 3 --size 320x480 "${data[@]}"
[ "$(png_size "$scratch/small.png")" = "320x480" ] || fail "--size 320x480 gave $(png_size "$scratch/small.png")"

# A script plays as the runner plays it, dumps included, and the picture has the script's screen.
printf '%s\n' "screen 600 400" "step 2" "dump" >"$scratch/test.script"
expect_exit 0 "$game" shot "$scratch/scripted.png" "$scratch/test.script" "${data[@]}"
grep -q '"frame":2' <<<"$out" || fail "the script's dump is missing: $out"
[ "$(png_size "$scratch/scripted.png")" = "600x400" ] || fail "the scripted picture is $(png_size "$scratch/scripted.png")"

printf '%s\n' "step" "expect /scene/Canvas/@tag \"Board\"" >"$scratch/failing.script"
expect_exit 1 "$game" shot "$scratch/failing.png" "$scratch/failing.script" "${data[@]}"
[ ! -e "$scratch/failing.png" ] || fail "a failed script still wrote its picture"

bad_lines=(
  "shot"
  "shot $scratch/a.png --size 0x10"
  "shot $scratch/a.png --size 100"
  "shot $scratch/a.png --size 100x"
  "shot $scratch/a.png --frames 2 $scratch/test.script"
  "shot $scratch/a.png --headless"
  "--headless --frames 1 --size 10x10"
)
for line in "${bad_lines[@]}"; do
  # shellcheck disable=SC2086
  expect_exit 2 "$game" $line "${data[@]}"
  grep -q "Usage:" <<<"$err" || fail "'$line' does not print the usage"
done

expect_exit 1 "$game" shot "$scratch/no-such-folder/a.png" "${data[@]}"
grep -q "no-such-folder" <<<"$err" || fail "an unwritable picture is not named: $err"
