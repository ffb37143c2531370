#!/usr/bin/env bash
# Builds the libraries the web build links that emscripten has no offline port for: SDL2 from Debian's own source
# package, Recast/Detour from its source folder. Everything lands in BUILD/deps (prefix: BUILD/deps/prefix) and a
# second run redoes nothing.
#   web/build-deps.sh BUILD [RECAST_SOURCE]
set -euo pipefail
build=$(realpath -m "$1")
recast_source=${2:-${ELVENGUARD_RECAST_SOURCE:-$(dirname "$0")/../../../shared/third_party/recastnavigation-e75adf8}}
here=$(cd "$(dirname "$0")" && pwd)
deps=$build/deps
prefix=$deps/prefix
sdl_version=2.26.5+dfsg-1
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
mkdir -p "$deps"

# A private apt configuration reads Debian's source index without touching the system's.
fetch_sdl_source() {
  local apt=$deps/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/download"
  : > "$apt/status"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$apt/debian.sources"
  cat > "$apt/apt.conf" <<CONF
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/sources.d";
CONF
  mkdir -p "$apt/sources.d"
  cp "$apt/debian.sources" "$apt/sources.d/"
  export APT_CONFIG=$apt/apt.conf
  apt-get -q -o DPkg::Lock::Timeout=600 update >/dev/null
  (cd "$apt/download" && apt-get -q source --download-only "libsdl2=$sdl_version" >/dev/null)
  # Debian's patches are for its own packaging; one breaks sdl2-config's static flags.
  rm -rf "$deps/sdl2-source"
  dpkg-source -q --skip-patches -x "$apt/download/libsdl2_${sdl_version#*:}.dsc" "$deps/sdl2-source" >/dev/null
  unset APT_CONFIG
}

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  [ -f "$deps/sdl2-source/CMakeLists.txt" ] || fetch_sdl_source
  # The seed answers SDL's feature checks, each of which would otherwise link a program with em++.
  emcmake cmake -S "$deps/sdl2-source" -B "$deps/sdl2-build" -G Ninja -C "$here/sdl2-checks.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF >/dev/null
  cmake --build "$deps/sdl2-build"
  cmake --install "$deps/sdl2-build" >/dev/null
fi

if [ ! -f "$prefix/lib/libDetourCrowd.a" ]; then
  if [ ! -f "$recast_source/Detour/Include/DetourNavMesh.h" ]; then
    echo "web/build-deps.sh: no Recast/Detour source in $recast_source (set ELVENGUARD_RECAST_SOURCE)" >&2
    exit 1
  fi
  emcmake cmake -S "$recast_source" -B "$deps/recast-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF >/dev/null
  cmake --build "$deps/recast-build"
  cmake --install "$deps/recast-build" >/dev/null
fi
