# Third-party libraries, all from Debian packages.
if(EMSCRIPTEN)
  # em++ must never see /usr/include itself: give it a folder that holds only
  # the header-only libraries it can use.
  set(_web_include ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${_web_include})
  foreach(_lib glm nlohmann stb)
    if(NOT EXISTS ${_web_include}/${_lib})
      file(CREATE_LINK /usr/include/${_lib} ${_web_include}/${_lib} SYMBOLIC)
    endif()
  endforeach()
  add_library(third_party_headers INTERFACE)
  target_include_directories(third_party_headers SYSTEM INTERFACE ${_web_include})
  target_compile_options(third_party_headers INTERFACE -Wno-deprecated-experimental-coroutine)
  # The game's typed errors cross frames; wasm's own exceptions are the small and fast kind.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)

  # SDL2 and Recast/Detour compiled for wasm by web/build-deps.sh.
  set(ELVENGUARD_WEB_DEPS ${CMAKE_BINARY_DIR}/deps/prefix CACHE PATH "Where web/build-deps.sh installed SDL2 and Recast")
  if(NOT EXISTS ${ELVENGUARD_WEB_DEPS}/lib/libSDL2.a OR NOT EXISTS ${ELVENGUARD_WEB_DEPS}/lib/libDetourCrowd.a)
    message(FATAL_ERROR "no SDL2 or Recast for the web in ${ELVENGUARD_WEB_DEPS}: run web/build-deps.sh ${CMAKE_BINARY_DIR}")
  endif()
  # Taken from the prefix by path: emscripten's own SDL2 config would ask for its downloadable port.
  set(SDL2_DIR ${ELVENGUARD_WEB_DEPS}/lib/cmake/SDL2)
  find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH)
  add_library(recast_navigation INTERFACE)
  target_include_directories(recast_navigation SYSTEM INTERFACE ${ELVENGUARD_WEB_DEPS}/include/recastnavigation)
  target_link_libraries(recast_navigation INTERFACE
    ${ELVENGUARD_WEB_DEPS}/lib/libDetourCrowd.a ${ELVENGUARD_WEB_DEPS}/lib/libDetour.a ${ELVENGUARD_WEB_DEPS}/lib/libRecast.a)
else()
  find_package(nlohmann_json 3.11 REQUIRED)
  find_package(glm REQUIRED)
  add_library(third_party_headers INTERFACE)
  target_link_libraries(third_party_headers INTERFACE nlohmann_json::nlohmann_json glm::glm)

  # Recast/Detour ship no CMake configuration.
  find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
  find_library(RECAST_LIBRARY Recast REQUIRED)
  find_library(DETOUR_LIBRARY Detour REQUIRED)
  find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
  add_library(recast_navigation INTERFACE)
  target_include_directories(recast_navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
  target_link_libraries(recast_navigation INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
endif()
target_compile_definitions(third_party_headers INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# The designers' tools fight battles on threads.
find_package(Threads REQUIRED)

# The window, the renderer and the sound device, for the app and its tests.
if(EMSCRIPTEN)
  # emscripten's own GLES 3 headers; the calls become WebGL 2 at link.
  add_library(PkgConfig::GLESV2 INTERFACE IMPORTED)
  add_library(stb_headers INTERFACE)
  target_include_directories(stb_headers SYSTEM INTERFACE ${_web_include}/stb)
else()
  find_package(SDL2 REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
  find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
  add_library(stb_headers INTERFACE)
  target_include_directories(stb_headers SYSTEM INTERFACE ${STB_INCLUDE_DIR})
endif()
# The game's one font, cut to the glyphs it shows (fonttools' pyftsubset) into ELVENGUARD_FONT beside the executable.
find_file(DEJAVU_SANS_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
find_program(PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ELVENGUARD_FONT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets/fonts/DejaVuSans.ttf)
