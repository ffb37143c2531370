# The window unseen (SDL's offscreen driver, the dummy sound device): it presents a first frame, writes its log to
# standard error and nothing to standard output, and closes cleanly when the player quits.
. "$(dirname "$0")/common.bash"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" &
pid=$!
for _ in $(seq 600); do
  grep -q "First frame presented" "$scratch/err" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "First frame presented" "$scratch/err" || {
  kill "$pid" 2>/dev/null
  fail "the window presented no frame: $(cat "$scratch/err")"
}
# SDL turns the signal into the quit request a closed window makes.
kill -TERM "$pid"
got=0
wait "$pid" || got=$?
[ "$got" -eq 0 ] || fail "the window exited $got on quit: $(cat "$scratch/err")"
# The game's log lines go to standard error, whose lines a terminal or a log collector keeps apart from any output.
grep -q "^Levels loaded$" "$scratch/err" || fail "the log lines did not reach standard error: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] || fail "the window wrote to standard output: $(cat "$scratch/out")"
