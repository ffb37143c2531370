#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each from its seeds: fuzz.sh BUILD_DIR SECONDS [TARGET...].
# Each target keeps what it learns in BUILD_DIR/corpus/NAME; a crash, a leak or a hang leaves its input in
# BUILD_DIR/findings and fails the run once every target has had its turn.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_text level_text army_file units_file settings_file armies_file challenges_file script_text battle
  scripted_run share_code)

# CI lays the shared test data beside the checkout (ELVENGUARD_SHARED elsewhere); without it the shipped files seed
# alone.
json_suite=${ELVENGUARD_SHARED:-$source_dir/../shared}/testdata/json-test-suite/test_parsing
seeds=$build_dir/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{save_text,level_text,army_file,units_file,settings_file,armies_file,challenges_file,script_text,battle,share_code} \
  "$build_dir/findings"
[ -d "$json_suite" ] && for name in save_text level_text army_file units_file settings_file armies_file challenges_file; do
  cp "$json_suite"/*.json "$seeds/$name/"
done
cp "$source_dir"/tests/scenarios/*.save.json "$seeds/save_text/"
cp "$source_dir"/assets/levels/story/*.json "$seeds/level_text/"
cp "$source_dir"/fuzz/seeds/army/*.json "$seeds/army_file/"
cp "$source_dir"/assets/units.json "$seeds/units_file/"
cp "$source_dir"/fuzz/seeds/settings/*.json "$seeds/settings_file/"
cp "$source_dir"/fuzz/seeds/armies/*.json "$seeds/armies_file/"
cp "$source_dir"/fuzz/seeds/challenges/*.json "$seeds/challenges_file/"
cp "$source_dir"/tests/scenarios/*.script "$seeds/script_text/"
cp "$source_dir"/fuzz/seeds/share/*.txt "$seeds/share_code/"
# A battle's input is a level text, a NUL byte and an army text.
for level in "$source_dir"/assets/levels/story/*.json; do
  for army in "$source_dir"/fuzz/seeds/army/*.json; do
    { cat "$level"; printf '\0'; cat "$army"; } >"$seeds/battle/$(basename "$level" .json)-$(basename "$army")"
  done
done

seeds_of() {
  case $1 in
    scripted_run) echo "$seeds/script_text" ;;
    *) echo "$seeds/$1" ;;
  esac
}

failed=()
for name in "${targets[@]}"; do
  corpus=$build_dir/corpus/$name
  mkdir -p "$corpus"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build_dir/bin/fuzz_$name" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$build_dir/findings/$name-" "$corpus" "$(seeds_of "$name")" 2>"$build_dir/fuzz_$name.log"; then
    tail -n 60 "$build_dir/fuzz_$name.log" >&2
    failed+=("$name")
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build_dir/fuzz_$name.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}; their inputs are in $build_dir/findings" >&2
  exit 1
fi
