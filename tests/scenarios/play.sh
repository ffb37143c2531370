# Plays one scenario script with a fresh data folder: play.sh GAME SCRIPT. A save file beside the script
# (NAME.save.json for NAME.script) is the progress the game starts from.
. "$(dirname "$0")/../cli/common.bash"
mkdir -p "$scratch/data"
save="${2%.script}.save.json"
[ -f "$save" ] && cp "$save" "$scratch/data/VoGameData.json"
"$game" run "$2" --data-dir "$scratch/data"
