# The scripted runner on hostile input and a failing disk: blank lines of any blank run, a value nested too deep or
# a huge bad word exits 2 with a short message naming the line, and a failed save makes the run exit 1.
. "$(dirname "$0")/common.bash"

data=(--data-dir "$scratch/data")

printf 'step\n\v\n\f\n\r\r\n \v\f\r\t\nstep\v2\f\r\nexpect\v/frame\f3\r\n' >"$scratch/blanks.script"
expect_exit 0 "$game" run "$scratch/blanks.script" "${data[@]}"

python3 -c "print('step'); print('expect /frame ' + '[' * 300000 + ']' * 300000)" >"$scratch/deep.script"
expect_exit 2 "$game" run "$scratch/deep.script" "${data[@]}"
grep -q "deep.script:2: the expected value is not JSON: nested deeper than 100 arrays and objects" <<<"$err" ||
  fail "a value nested too deep is not named by its line: $err"

python3 -c "print('step'); print('step ' + '9' * 50000000)" >"$scratch/huge.script"
expect_exit 2 "$game" run "$scratch/huge.script" "${data[@]}"
grep -q "huge.script:2: step needs a number of frames from 1 to 1000000, not '9999" <<<"$err" ||
  fail "a huge bad word is not named by its line: $err"
[ "${#err}" -lt 300 ] || fail "a huge bad word makes a message of ${#err} characters"

# What a script holds is quoted escaped: a NUL does not cut the message, nothing reaches the terminal raw.
printf 'step\nst\0ep\033[31m\377\302\233\n' >"$scratch/bytes.script"
expect_exit 2 "$game" run "$scratch/bytes.script" "${data[@]}"
grep -qF "bytes.script:2: unknown command 'st\x00ep\x1b[31m\xff\u009b'" "$scratch/err" || fail "bytes not escaped: $err"
! LC_ALL=C grep -qP '[\x00\x1b\x80-\xff]' "$scratch/err" || fail "raw bytes reach the terminal: $err"

# A file size limit makes every save fail as a full disk would, and binds root too; the data folder is made first.
printf 'step\n' >"$scratch/start.script"
expect_exit 0 "$game" run "$scratch/start.script" "${data[@]}"
printf 'step\nfocus lost\nstep\n' >"$scratch/save.script"
expect_exit 0 "$game" run "$scratch/save.script" "${data[@]}"
# Its stderr goes through a pipe, which no file size limit binds.
limited() {
  local want=$1
  shift
  local got=0
  err=$( (
    trap '' XFSZ
    ulimit -f 0
    exec "$@"
  ) 2>&1 >/dev/null) || got=$?
  [ "$got" -eq "$want" ] || fail "'$*' under a file size limit exited $got, expected $want; stderr: $err"
}
limited 0 "$game" run "$scratch/start.script" "${data[@]}"
limited 1 "$game" run "$scratch/save.script" "${data[@]}"
grep -q "error: Could not save the progress" <<<"$err" || fail "the failed save is not logged: $err"
grep -q "save.script: 1 save of the data folder failed during the script" <<<"$err" ||
  fail "the run does not say that a save failed: $err"
