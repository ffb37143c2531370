# Usage on request, and usage with exit code 2 for every bad command line.
. "$(dirname "$0")/common.bash"

expect_exit 0 "$game" --help
grep -q -- "--headless --frames N" <<<"$out" || fail "--help does not show the headless usage"

bad_lines=(
  "--bogus"
  "--headless"
  "--frames 3"
  "--headless --frames"
  "--headless --frames -1"
  "--headless --frames ten"
  "--headless --frames 99999999999"
  "--headless --frames 1 --frames 2"
  "--headless --frames 1 --seed x"
  "--headless --frames 1 --data-dir"
  "solve"
  "solve x.json --jobs 0"
  "solve x.json --budget 5 --budget 6"
  "solve x.json --search"
  "solve x.json --gates"
  "battle x.json y.json --jobs 3"
  "solve x.json --seeds 3"
  "validate-levels --save s.json"
  "validate-levels --random-levels 3"
  "validate-levels solve x.json"
)
for line in "${bad_lines[@]}"; do
  # shellcheck disable=SC2086
  expect_exit 2 "$game" $line
  grep -q "Usage:" <<<"$err" || fail "'$line' does not print the usage to stderr"
  [ -z "$out" ] || fail "'$line' printed to stdout: $out"
done

# A data folder that cannot be made is a bad argument too, and the message names it.
touch "$scratch/a-file"
expect_exit 2 "$game" --headless --frames 1 --data-dir "$scratch/a-file/inside"
grep -q "a-file" <<<"$err" || fail "the data folder error does not name the folder: $err"
