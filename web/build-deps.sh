#!/usr/bin/env bash
# Builds the libraries the web build links that emscripten has no offline port for, from Debian's own source
# packages: SDL2, and Recast/Detour. Everything lands in BUILD/deps (prefix: BUILD/deps/prefix); a second run
# redoes nothing.
#   web/build-deps.sh BUILD
# Debian's archive serves no tarballs for recastnavigation's source package here; the same upstream commit is then
# taken from ELVENGUARD_RECAST_SOURCE, else from shared/third_party/recastnavigation-e75adf8 in a folder above the
# project.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
project=$(dirname "$here")
deps=$(realpath -m "$1")/deps
prefix=$deps/prefix
sdl_package=libsdl2=2.26.5+dfsg-1
recast_package=recastnavigation=1.5.1+git20210215.e75adf8-1
recast_folder=recastnavigation-e75adf8
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
mkdir -p "$deps"

# Unpacks a source package into DIR without Debian's patches (they serve its packaging; one breaks sdl2-config's
# static flags). A private apt configuration reads Debian's source index without touching the system's.
apt_source() {
  local package=$1 dir=$2 apt=$deps/apt
  if [ ! -f "$apt/apt.conf" ]; then
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.d"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$apt/sources.d/debian.sources"
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$apt/sources.d/debian.list"
    fi
    printf 'Dir::State::Lists "%s";\nDir::Cache "%s";\nDir::Etc::SourceList "/dev/null";\nDir::Etc::SourceParts "%s";\n' \
      "$apt/lists" "$apt/cache" "$apt/sources.d" > "$apt/apt.conf"
    APT_CONFIG=$apt/apt.conf apt-get -q update >/dev/null
  fi
  rm -rf "$apt/download" "$dir"
  mkdir -p "$apt/download"
  (cd "$apt/download" && APT_CONFIG=$apt/apt.conf apt-get -q source --download-only "$package" >/dev/null 2>&1) || return 1
  # apt checked the files against the signed index; the keyring for their own signature is not installed.
  dpkg-source -q --no-check --skip-patches -x "$apt/download/"*.dsc "$dir" >/dev/null
}

recast_source() {
  if [ -n "${ELVENGUARD_RECAST_SOURCE:-}" ]; then
    echo "$ELVENGUARD_RECAST_SOURCE"
    return
  fi
  if [ -f "$deps/recast-source/CMakeLists.txt" ] || apt_source "$recast_package" "$deps/recast-source"; then
    echo "$deps/recast-source"
    return
  fi
  local folder=$project
  while [ "$folder" != / ]; do
    folder=$(dirname "$folder")
    if [ -d "$folder/shared/third_party/$recast_folder" ]; then
      echo "$folder/shared/third_party/$recast_folder"
      return
    fi
  done
}

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  [ -f "$deps/sdl2-source/CMakeLists.txt" ] || apt_source "$sdl_package" "$deps/sdl2-source" || {
    echo "web/build-deps.sh: cannot download the source package $sdl_package" >&2
    exit 1
  }
  # The seed answers SDL's feature checks, each of which would otherwise link a program with em++.
  emcmake cmake -S "$deps/sdl2-source" -B "$deps/sdl2-build" -G Ninja -C "$here/sdl2-checks.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF >/dev/null
  cmake --build "$deps/sdl2-build"
  cmake --install "$deps/sdl2-build" >/dev/null
fi

if [ ! -f "$prefix/lib/libDetourCrowd.a" ]; then
  source=$(recast_source)
  if [ ! -f "$source/Detour/Include/DetourNavMesh.h" ]; then
    where=${source:+"$source holds no Detour/Include/DetourNavMesh.h"}
    echo "web/build-deps.sh: no Recast/Detour source: the source package $recast_package cannot be downloaded" \
      "and ${where:-no folder above $project holds shared/third_party/$recast_folder}; set ELVENGUARD_RECAST_SOURCE" >&2
    exit 1
  fi
  emcmake cmake -S "$source" -B "$deps/recast-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF >/dev/null
  cmake --build "$deps/recast-build"
  cmake --install "$deps/recast-build" >/dev/null
fi
