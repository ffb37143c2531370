# Plays one scenario script with a fresh data folder: play.sh GAME SCRIPT.
. "$(dirname "$0")/../cli/common.bash"
"$game" run "$2" --data-dir "$scratch/data"
