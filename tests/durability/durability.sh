# Kills the game (SIGKILL) at random moments while a script collects rewards and saves after each, again and again
# in one data folder, and checks after every kill that the save is whole, reads as a save and holds no less blue
# gold than any save seen before: durability.sh GAME SAVE_CHECK [KILLS].
. "$(dirname "$0")/../cli/common.bash"
check=$2
kills=${3:-300}
data=$scratch/data
mkdir -p "$data"
save=$data/VoGameData.json

# Long enough that no kill comes after its end: every collect saves at once, every step runs a frame.
for _ in $(seq 3000); do
  echo "collect 1"
  echo "step"
done >"$scratch/collect.script"

# Repeatable kill moments; the seed is printed so that a failure can be replayed.
seed=${DURABILITY_SEED:-$$}
RANDOM=$seed
echo "seed $seed, $kills kills"

last=0
midway=0
# Which file holds the save and when it was written: every save puts a new file in place.
saved() { stat -c '%i %.9Y' "$save" 2>/dev/null || echo none; }
for kill in $(seq "$kills"); do
  before=$(saved)
  "$game" run "$scratch/collect.script" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  # One kill in eight comes at any moment from the start, before the first save too; the others come after the
  # run's first save, however long a slow build takes to get there.
  if [ $((RANDOM % 8)) -ne 0 ]; then
    for _ in $(seq 4000); do
      [ "$(saved)" != "$before" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.005
    done
  fi
  sleep "0.$(printf '%03d' $((RANDOM % 200)))"
  kill -KILL "$pid" 2>/dev/null || fail "kill $kill: the game ended before it was killed; make the script longer"
  wait "$pid" 2>/dev/null || true

  ls "$data"/VoGameData.json.broken-* >/dev/null 2>&1 && fail "kill $kill: the game moved a save aside as broken"
  [ -f "$save" ] || {
    [ "$last" -eq 0 ] || fail "kill $kill: the save is gone, after one with $last blue gold"
    continue
  }
  now=$("$check" "$save" 2>"$scratch/check.err") || fail "kill $kill: the save is not whole: $(cat "$scratch/check.err")"
  [ "$now" -ge "$last" ] || fail "kill $kill: the save went back from $last to $now blue gold"
  [ "$now" -gt "$last" ] && midway=$((midway + 1))
  last=$now
done

leftovers=$(find "$data" -name '.VoGameData.json.tmp-*' | wc -l)
echo "$midway of $kills kills came after new saves; $last blue gold saved; $leftovers temporary files left by kills"
# Without kills that land among the saves the test would prove nothing.
[ "$midway" -ge $((kills / 2)) ] || fail "only $midway of $kills kills came after new saves"
