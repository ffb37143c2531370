#!/usr/bin/env bash
# The include roots stop an include against the layers' arrows, but not a relative include that climbs out of its
# folder, nor a system header of the window or the graphics: this check stops those.
set -euo pipefail
src=${1:?usage: includes.sh SOURCE_DIR}
status=0
if climbing=$(grep -rnE '^\s*#\s*include\s*"\.\.?/' "$src" --include='*.h' --include='*.cpp'); then
  echo "Includes must name their layer's folder (\"core/X.h\"), never climb with \"../\":" >&2
  echo "$climbing" >&2
  status=1
fi
if devices=$(grep -rnE '^\s*#\s*include\s*[<"](SDL2?/|SDL\.h|GL|GLES|EGL|KHR/|emscripten)' "$src" --include='*.h' --include='*.cpp' \
               | grep -vE "^$src/(render|app)/"); then
  echo "Only render/ and app/ may include the window's, the graphics' or the browser's headers:" >&2
  echo "$devices" >&2
  status=1
fi
exit $status
