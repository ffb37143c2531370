# The game as a web page in build-web/site: index.html, the game's .js and .wasm, its packed assets (.data), the
# manifest, the icons and a service worker that keeps them all for offline starts. The linker writes the game into
# build-web/game; the site has it under names that carry its contents' hash.
set(ELVENGUARD_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(ELVENGUARD_GAME_DIR ${CMAKE_BINARY_DIR}/game)

function(elvenguard_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ELVENGUARD_GAME_DIR} SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=ccall,FS -lidbfs.js --pre-js ${web}/pre.js --js-library ${web}/library.js
    --preload-file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets@/assets)
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/library.js ${_assets})
  # Runs after every build: the page's own files change without a new link.
  add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${web} -DGAME=${ELVENGUARD_GAME_DIR} -DSITE=${ELVENGUARD_SITE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
    COMMENT "Writing the page, its icons and its service worker")
  add_dependencies(web_page ${target})
endfunction()
