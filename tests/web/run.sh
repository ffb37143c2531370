#!/usr/bin/env bash
# Plays the web build in headless Chromium: tests/web/run.sh BUILD (the page in BUILD/site). playwright-core comes
# from the npm registry at the version locked here, installed once into BUILD/web-test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
work=$build/web-test
mkdir -p "$work"
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules/playwright-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$work/"
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH=$work/node_modules exec node "$here/play.js" "$build" "$here/../../web/serve.py"
