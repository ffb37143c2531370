# Shared helpers of the command-line tests: a scratch folder and checks that say what failed.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_exit CODE COMMAND... : runs COMMAND, keeps its output in $out and $err.
expect_exit() {
  local want=$1
  shift
  local got=0
  "$@" >"$scratch/out" 2>"$scratch/err" || got=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
  [ "$got" -eq "$want" ] || fail "'$*' exited $got, expected $want; stderr: $err"
}
