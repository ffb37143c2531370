# Kills the game (SIGKILL) at random moments while a script writes a file of the data folder again and again, and
# checks after every kill that the file is whole and reads: the save while rewards are collected (it must also never
# hold less blue gold than any save seen before), the settings while the sound is switched on and off, and the last
# armies while battles are started: durability.sh GAME SAVE_CHECK [KILLS], KILLS for the save and a third as many
# for each of the others.
. "$(dirname "$0")/../cli/common.bash"
check=$2
kills=${3:-300}
data=$scratch/data
mkdir -p "$data"

# Long enough that no kill comes after its end: every line writes the file, every step runs a frame.
for _ in $(seq 3000); do
  echo "collect 1"
  echo "step"
done >"$scratch/VoGameData.json.script"
{
  echo "step"
  echo "click Canvas/SafeArea/onMenu/btSettings"
  for _ in $(seq 3000); do echo "click Canvas/SafeArea/onSettings/pnlSettings/btMute"; done
} >"$scratch/Settings.json.script"
for n in $(seq 1000); do
  printf '%s\n' "level 1" "step" "down Canvas/SafeArea/pnlUnitSelection/btPikeman" "move tile $((n % 2 * 2 + 1)) 2 4" \
    "up" "click Canvas/SafeArea/onGame/btStartBattle" "click Canvas/SafeArea/onGame/pnlUnspentGold/btYes" "step"
done >"$scratch/Armies.json.script"

# Repeatable kill moments; the seed is printed so that a failure can be replayed.
seed=${DURABILITY_SEED:-$$}
RANDOM=$seed
echo "seed $seed, $kills kills of the save and $((kills / 3)) of each other file"

# kill_while_writing FILE KILLS [CHECK_OPTION]: FILE in the data folder, written by its own script.
kill_while_writing() {
  local name=$1 count=$2 option=${3:-}
  local file=$data/$name last=0 midway=0 before now
  # Which file is there and when it was written: every write puts a new file in place.
  written() { stat -c '%i %.9Y' "$file" 2>/dev/null || echo none; }
  for kill in $(seq "$count"); do
    before=$(written)
    "$game" run "$scratch/$name.script" --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    # One kill in eight comes at any moment from the start, before the first write too; the others come after the
    # run's first write, however long a slow build takes to get there.
    if [ $((RANDOM % 8)) -ne 0 ]; then
      for _ in $(seq 4000); do
        [ "$(written)" != "$before" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.005
      done
    fi
    sleep "0.$(printf '%03d' $((RANDOM % 200)))"
    kill -KILL "$pid" 2>/dev/null || fail "$name, kill $kill: the game ended before it was killed; make the script longer"
    wait "$pid" 2>/dev/null || true

    ls "$data/$name".broken-* >/dev/null 2>&1 && fail "$name, kill $kill: the game moved the file aside as broken"
    [ -f "$file" ] || {
      [ "$before" = none ] || fail "$name, kill $kill: the file is gone"
      continue
    }
    [ "$(written)" != "$before" ] && midway=$((midway + 1))
    now=$("$check" $option "$file" 2>"$scratch/check.err") ||
      fail "$name, kill $kill: the file is not whole: $(cat "$scratch/check.err")"
    if [ -z "$option" ]; then
      [ "$now" -ge "$last" ] || fail "kill $kill: the save went back from $last to $now blue gold"
      last=$now
    fi
  done
  local leftovers
  leftovers=$(find "$data" -name ".$name.tmp-*" | wc -l)
  echo "$name: $midway of $count kills came after new writes; $leftovers temporary files left by kills"
  # Without kills that land among the writes the test would prove nothing.
  [ "$midway" -ge $((count / 2)) ] || fail "$name: only $midway of $count kills came after new writes"
}

kill_while_writing VoGameData.json "$kills"
kill_while_writing Settings.json $((kills / 3)) --settings
kill_while_writing Armies.json $((kills / 3)) --armies
