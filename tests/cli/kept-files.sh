# What the files kept in the data folder may meet: a link to or a node in place of a file (a device, a pipe), a file
# far too large, a file the player may not read, a folder the game may not write. Each is left as it is, named with
# what is wrong, and the game plays on without saving what it cannot; a headless run that could not save exits 1.
. "$(dirname "$0")/common.bash"

levels="$(dirname "$0")/../../assets/levels/story"
printf '%s\n' "step" "click Canvas/SafeArea/onMenu/btSettings" "click Canvas/SafeArea/onSettings/pnlSettings/btMute" \
  >"$scratch/Settings.json.script"
printf '%s\n' "level 1" "step" "down Canvas/SafeArea/pnlUnitSelection/btPikeman" "move tile 3 2 4" "up" \
  "click Canvas/SafeArea/onGame/btStartBattle" "click Canvas/SafeArea/onGame/pnlUnspentGold/btYes" "step" \
  >"$scratch/Armies.json.script"
printf '%s\n' "level 1" "step" "down Canvas/SafeArea/pnlUnitSelection/btArcher" "move tile 0 0 4" "up" \
  "down Canvas/SafeArea/pnlUnitSelection/btArcher" "move tile 1 0 4" "up" \
  "down Canvas/SafeArea/pnlUnitSelection/btArcher" "move tile 2 0 4" "up" \
  "click Canvas/SafeArea/onGame/btStartBattle" "wait 40" >"$scratch/Stars.json.script"
echo 'collect 5' >"$scratch/VoGameData.json.script"
# The daily challenge writes its file on a victory, from a save in which it is open.
scenarios="$(dirname "$0")/../scenarios"
sed -n '/^date 2027-01-02/,/^wait 40/p' "$scenarios/daily-challenge.script" >"$scratch/Challenges.json.script"
# prepare FILE FOLDER: the progress that FILE's script needs.
prepare() { if [ "$1" = Challenges.json ]; then cp "$scenarios/daily-challenge.save.json" "$2/VoGameData.json"; fi; }

# A node the game must leave alone: a null device when run as root, else a pipe.
make_node() { if [ "$(id -u)" -eq 0 ]; then mknod "$1" c 1 3; else mkfifo "$1"; fi; }
is_node() { [ -c "$1" ] || [ -p "$1" ]; }
node_kind() { if [ "$(id -u)" -eq 0 ]; then echo "a character device"; else echo "a pipe"; fi; }

# Settings.json, Armies.json, Stars.json and Challenges.json as a node or a link to one: neither read (no wait on a
# pipe) nor replaced.
for file in Settings.json Armies.json Stars.json Challenges.json; do
  for how in node link; do
    data="$scratch/$how-$file"
    mkdir "$data"
    prepare "$file" "$data"
    if [ "$how" = node ]; then
      make_node "$data/$file"
      at="$data/$file"
    else
      at="$scratch/$how-$file.node"
      make_node "$at"
      ln -s "$at" "$data/$file"
    fi
    expect_exit 1 timeout 20 "$game" run "$scratch/$file.script" --data-dir "$data"
    grep -q "$data/$file cannot be read (.*$(node_kind)" <<<"$err" || fail "$file as a $how: no clear message: $err"
    grep -q "1 save of the data folder failed" <<<"$err" || fail "$file as a $how: the unsaved change is not told: $err"
    is_node "$at" || fail "$file as a $how: the node was replaced"
    [ "$how" = link ] && { [ -L "$data/$file" ] || fail "$file: the link was replaced"; }
    ls "$data" | grep -q broken && fail "$file as a $how was moved aside: $(ls "$data")"
  done
done

# Files far above any real one, sparse so that the test needs no room for them, under a memory limit that a read
# of them whole would break: each is refused as that kind's unreadable file, named with its size, never read.
big=5368709120
# The address sanitizer's build reserves terabytes of address space at start, so it runs without the limit.
memory=2500000
bash -c 'ulimit -v "$0"; exec "$@"' "$memory" "$game" --help >/dev/null 2>&1 || memory=unlimited
for file in VoGameData.json Settings.json Armies.json Stars.json Challenges.json; do
  data="$scratch/big-$file"
  mkdir "$data"
  prepare "$file" "$data"
  truncate -s "$big" "$data/$file"
  # The run stops on a save it cannot read; on the others it plays on, and the change it cannot keep makes the exit.
  expect_exit 1 bash -c 'ulimit -v "$0"; exec timeout 30 "$@"' "$memory" "$game" run "$scratch/$file.script" \
    --data-dir "$data"
  grep -q "$data/$file.*holds $big bytes, more than the" <<<"$err" || fail "a huge $file: no clear message: $err"
  [ "$(stat -c %s "$data/$file")" -eq "$big" ] || fail "the huge $file was changed"
  ls "$data" | grep -q broken && fail "the huge $file was moved aside: $(ls "$data")"
done
truncate -s "$big" "$scratch/big-level.json" "$scratch/big.script"
echo '[{"unitType": 1, "column": 3, "row": 2}]' >"$scratch/army.json"
expect_exit 2 bash -c 'ulimit -v "$0"; exec "$@"' "$memory" "$game" battle "$scratch/big-level.json" "$scratch/army.json"
grep -q "big-level.json.*holds $big bytes" <<<"$err" || fail "a huge level: no clear message: $err"
expect_exit 2 bash -c 'ulimit -v "$0"; exec "$@"' "$memory" "$game" run "$scratch/big.script" --data-dir "$scratch/big-script"
grep -q "big.script.*holds $big bytes" <<<"$err" || fail "a huge script: no clear message: $err"

# A file the player may not read (EACCES). Root reads past any mode, so as root the game runs as nobody.
as_player() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; else "$@"; fi
}
chmod 755 "$scratch"
for file in Settings.json Armies.json Stars.json Challenges.json; do
  data="$scratch/forbidden-$file"
  mkdir "$data"
  prepare "$file" "$data"
  printf '{"kept": "as it is"}' >"$data/$file"
  chmod 000 "$data/$file"
  [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$data"
  expect_exit 1 as_player "$game" run "$scratch/$file.script" --data-dir "$data"
  grep -q "$data/$file cannot be read (.*Permission denied); it is left as it is" <<<"$err" ||
    fail "an unreadable $file: no clear message: $err"
  [ "$(stat -c %a "$data/$file")" = 0 ] || fail "the unreadable $file was changed"
  chmod 600 "$data/$file"
  [ "$(cat "$data/$file")" = '{"kept": "as it is"}' ] || fail "the unreadable $file was written"
  ls "$data" | grep -q broken && fail "the unreadable $file was moved aside: $(ls "$data")"
done

# A read-only data folder: the game plays from it without saving, says so, and a headless run that had to save
# exits 1. A read-only mount in a namespace of its own makes it, for root and others alike.
# read_only FOLDER COMMAND...: COMMAND sees FOLDER read-only; each step execs the next, so COMMAND keeps the pid.
read_only=(unshare -rm sh -c 'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && exec "$@"')
read_only() { "${read_only[@]}" "$@"; }
data="$scratch/read-only"
mkdir "$data"
expect_exit 0 "$game" run "$scratch/VoGameData.json.script" --data-dir "$data"
saved=$(cat "$data/VoGameData.json")
read_only "$data" true || fail "cannot make a read-only folder for the test"
expect_exit 0 read_only "$data" "$game" --headless --frames 5 --data-dir "$data"
grep -q "The data folder $data cannot be written (Read-only file system)" <<<"$err" ||
  fail "a read-only folder is not told: $err"
expect_exit 1 read_only "$data" "$game" run "$scratch/VoGameData.json.script" --data-dir "$data"
grep -q "1 save of the data folder failed" <<<"$err" || fail "the unsaved collect is not told: $err"
[ "$(cat "$data/VoGameData.json")" = "$saved" ] || fail "the save in a read-only folder changed"
# A broken save there cannot be moved aside, so it is left as it is and nothing is written over it.
echo '{"blueGold": 5,' >"$data/VoGameData.json"
expect_exit 1 read_only "$data" "$game" --headless --frames 5 --data-dir "$data"
grep -q "$data/VoGameData.json is broken (.*) and could not be set aside" <<<"$err" ||
  fail "a broken save that cannot be set aside is not told: $err"
[ "$(cat "$data/VoGameData.json")" = '{"blueGold": 5,' ] || fail "the broken save in a read-only folder changed"
rm "$data/VoGameData.json"
expect_exit 1 read_only "$data" "$game" --headless --frames 5 --data-dir "$data"
expect_exit 0 read_only "$data" "$game" battle "$levels/01.json" "$scratch/army.json" --data-dir "$data"
# The window plays on and says so; quitting it is no failure.
env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "${read_only[@]}" "$data" "$game" --data-dir "$data" \
  >/dev/null 2>"$scratch/window.err" &
window=$!
for _ in $(seq 600); do
  grep -q "First frame presented" "$scratch/window.err" && break
  kill -0 "$window" 2>/dev/null || fail "the window on a read-only folder stopped: $(cat "$scratch/window.err")"
  sleep 0.1
done
grep -q "cannot be written (Read-only file system); you can play" "$scratch/window.err" ||
  fail "the window on a read-only folder did not say why nothing is saved: $(cat "$scratch/window.err")"
kill -TERM "$window"
got=0
wait "$window" || got=$?
[ "$got" -eq 0 ] || fail "the window on a read-only folder exited $got: $(cat "$scratch/window.err")"
exit 0
