# The data folder in trouble: a save that cannot be read is left alone, a second game on the folder is turned away,
# a save cut short by a kill leaves nothing behind, and a save kept behind a symbolic link stays behind it.
. "$(dirname "$0")/common.bash"

levels="$(dirname "$0")/../../assets/levels/story"
echo '[{"unitType": 1, "column": 3, "row": 2}]' >"$scratch/army.json"
echo 'step 2' >"$scratch/steps.script"

# start_window DATA: a window on DATA, unseen, up to its first frame; its id in $window.
start_window() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$1" >"$scratch/window.out" 2>"$scratch/window.err" &
  window=$!
  for _ in $(seq 600); do
    grep -q "First frame presented" "$scratch/window.err" && return 0
    kill -0 "$window" 2>/dev/null || break
    sleep 0.1
  done
  kill "$window" 2>/dev/null || true
  fail "the window presented no frame: $(cat "$scratch/window.err")"
}

stop_window() {
  kill -TERM "$window"
  local got=0
  wait "$window" || got=$?
  [ "$got" -eq 0 ] || fail "the window exited $got on quit: $(cat "$scratch/window.err")"
}

# A save that cannot be read (a folder or a pipe in its place binds root too): every headless mode stops with
# exit 1, names the file and leaves it as it is.
for kind in folder pipe; do
  data="$scratch/unreadable-$kind"
  mkdir "$data"
  save="$data/VoGameData.json"
  if [ "$kind" = folder ]; then mkdir "$save"; else mkfifo "$save"; fi
  for mode in headless run shot battle; do
    case $mode in
      headless) expect_exit 1 timeout 20 "$game" --headless --frames 5 --data-dir "$data" ;;
      run) expect_exit 1 timeout 20 "$game" run "$scratch/steps.script" --data-dir "$data" ;;
      shot) expect_exit 1 timeout 20 "$game" shot "$scratch/shot.png" --frames 1 --data-dir "$data" ;;
      battle) expect_exit 1 timeout 20 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data" ;;
    esac
    grep -q "save file cannot be read.*$save" <<<"$err" || fail "$mode with a $kind for a save: no clear message: $err"
    ls "$data" | grep -q broken && fail "$mode moved the unreadable $kind aside: $(ls "$data")"
    if [ "$kind" = folder ]; then [ -d "$save" ]; else [ -p "$save" ]; fi || fail "$mode replaced the unreadable $kind"
  done
done
[ -e "$scratch/shot.png" ] && fail "a shot was taken over an unreadable save"

# The window plays on without saving: the message is on screen, and the folder in the save's place is still there.
data="$scratch/unreadable-folder"
start_window "$data"
grep -q "cannot be read.*nothing is saved" "$scratch/window.err" || fail "the window did not say why: $(cat "$scratch/window.err")"
stop_window
[ -d "$data/VoGameData.json" ] || fail "the window replaced the unreadable save"
ls "$data" | grep -q broken && fail "the window moved the unreadable save aside: $(ls "$data")"

# One game per data folder: while a window holds it, a second game (headless or window) exits 1 saying so; a
# battle, which writes no progress, still runs; once the window is gone the folder is free again.
data="$scratch/shared"
mkdir "$data"
start_window "$data"
expect_exit 1 "$game" --headless --frames 5 --data-dir "$data"
grep -q "data folder $data is in use by another running game" <<<"$err" || fail "no clear message for a held folder: $err"
expect_exit 1 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data"
grep -q "in use by another running game" <<<"$err" || fail "a second window did not say why it stopped: $err"
expect_exit 0 "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data"
stop_window
expect_exit 0 "$game" --headless --frames 5 --data-dir "$data"

# Temporary files of a save cut short: those of a writer that is gone are removed at the next start, those of a
# writer still running are not.
data="$scratch/interrupted"
mkdir "$data"
gone=$(sh -c 'echo $$')
printf 'half a sa' >"$data/.VoGameData.json.tmp-$gone"
printf 'half an ar' >"$data/.Armies.json.tmp-$gone-1"
printf 'being written' >"$data/.VoGameData.json.tmp-$$"
expect_exit 0 "$game" --headless --frames 5 --data-dir "$data"
[ -e "$data/.VoGameData.json.tmp-$gone" ] && fail "the temporary save of a killed game was left"
[ -e "$data/.Armies.json.tmp-$gone-1" ] && fail "the temporary army file of a killed game was left"
[ -e "$data/.VoGameData.json.tmp-$$" ] || fail "the temporary save of a running writer was removed"
grep -q "tmp-$gone" <<<"$err" || fail "the removal was not logged: $err"

# A save behind a symbolic link is written through it: the link stays and its target holds the new progress. A link
# out of the folder to where nothing is yet is not filled: the game cannot tell where it may make a file.
data="$scratch/linked"
mkdir "$data" "$scratch/synced"
ln -s ../synced/progress.json "$data/VoGameData.json"
echo 'collect 5' >"$scratch/collect.script"
expect_exit 1 "$game" run "$scratch/collect.script" --data-dir "$data"
grep -q "its link leads out of its folder to '.*synced/progress.json', where no file is yet" <<<"$err" ||
  fail "no clear message for a link out of the folder to nothing: $err"
[ -e "$scratch/synced/progress.json" ] && fail "a file was made at the far end of a dangling link"
mkdir "$scratch/first"
expect_exit 0 "$game" --headless --frames 1 --data-dir "$scratch/first"
cp "$scratch/first/VoGameData.json" "$scratch/synced/progress.json"
expect_exit 0 "$game" run "$scratch/collect.script" --data-dir "$data"
[ -L "$data/VoGameData.json" ] || fail "the link to the save was replaced by a file"
grep -q '"blueGold":5' "$scratch/synced/progress.json" || fail "the link's target does not hold the saved progress"
expect_exit 0 "$game" run "$scratch/collect.script" --data-dir "$data"
[ -L "$data/VoGameData.json" ] || fail "the link to the save was replaced by a file on the second save"
grep -q '"blueGold":10' "$scratch/synced/progress.json" || fail "the second save did not reach the link's target"
ls -A "$scratch/synced" | grep -q tmp && fail "a temporary file was left beside the target: $(ls -A "$scratch/synced")"

# A save behind a link cut short by a kill leaves its temporary file beside the target; the next start removes it
# there, and leaves alone what is not the target's.
printf 'half a sa' >"$scratch/synced/.progress.json.tmp-$gone"
printf 'not ours' >"$scratch/synced/.other.json.tmp-$gone"
expect_exit 0 "$game" --headless --frames 5 --data-dir "$data"
[ -e "$scratch/synced/.progress.json.tmp-$gone" ] && fail "the temporary save beside the link's target was left"
[ -e "$scratch/synced/.other.json.tmp-$gone" ] || fail "another file's temporary file beside the target was removed"
grep -q "synced/.progress.json.tmp-$gone" <<<"$err" || fail "the removal beside the target was not logged: $err"

# A malformed save behind a link: the broken text is kept beside the target, the link stays and leads to the new game.
echo '{"blueGold": 5,' >"$scratch/synced/progress.json"
expect_exit 0 "$game" run "$scratch/collect.script" --data-dir "$data"
[ -L "$data/VoGameData.json" ] || fail "the link to a broken save was replaced"
ls "$data" | grep -q broken && fail "the broken save was set aside in the data folder: $(ls "$data")"
grep -q '^{"blueGold": 5,$' "$scratch/synced"/progress.json.broken-* || fail "the broken text was not kept beside the target"
grep -q '"blueGold":5' "$scratch/synced/progress.json" || fail "the new game did not reach the link's target"

# The lock is the folder's own: deleting any file in it, as an older game's lock file, lets no second game in.
data="$scratch/locked"
mkdir "$data"
touch "$data/VoGameData.lock"
start_window "$data"
rm -f "$data/VoGameData.lock"
expect_exit 1 "$game" --headless --frames 5 --data-dir "$data"
grep -q "in use by another running game" <<<"$err" || fail "a second game ran once a file of the folder was deleted: $err"
stop_window
exit 0
