# Puts the page's files into SITE (cmake -DSOURCE=web -DGAME=DIR -DSITE=DIR -P WebSite.cmake): the linked game from
# GAME under names that carry their contents' hash, so that a browser may keep them for good, the page that loads
# them, the icons, and the service worker, whose cache is named after everything the page downloads so that a new
# build replaces everything it kept. Beside every file goes a compressed copy for the server to send (.gz, and .br
# where brotli is installed).
cmake_policy(VERSION 3.25)
# A fresh build tree has no site yet.
file(MAKE_DIRECTORY ${SITE})
set(_named "")
foreach(_file elvenguard.js elvenguard.wasm elvenguard.data)
  file(SHA256 ${GAME}/${_file} _hash)
  string(SUBSTRING ${_hash} 0 16 _hash)
  string(REGEX REPLACE "^elvenguard\\." "elvenguard.${_hash}." _name ${_file})
  string(REPLACE "." "_" _key ${_file})
  set(${_key} ${_name})
  file(SIZE ${GAME}/${_file} ${_key}_size)
  file(COPY_FILE ${GAME}/${_file} ${SITE}/${_name} ONLY_IF_DIFFERENT)
  list(APPEND _named ${_name})
endforeach()
# What an earlier build named after other contents.
file(GLOB _old RELATIVE ${SITE} ${SITE}/elvenguard.*)
foreach(_file ${_old})
  string(REGEX REPLACE "\\.(br|gz)$" "" _base ${_file})
  if(NOT _base IN_LIST _named)
    file(REMOVE ${SITE}/${_file})
  endif()
endforeach()

configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
file(COPY_FILE ${SOURCE}/manifest.webmanifest ${SITE}/manifest.webmanifest ONLY_IF_DIFFERENT)
if(NOT EXISTS ${SITE}/icons/icon-512.png OR ${SOURCE}/make-icons.py IS_NEWER_THAN ${SITE}/icons/icon-512.png)
  execute_process(COMMAND python3 ${SOURCE}/make-icons.py ${SITE}/icons COMMAND_ERROR_IS_FATAL ANY)
endif()

set(_kept index.html manifest.webmanifest ${_named} icons/icon-192.png icons/icon-512.png)
set(_contents "")
foreach(_file ${_kept})
  file(SHA256 ${SITE}/${_file} _hash)
  string(APPEND _contents "${_hash}")
endforeach()
string(SHA256 _version "${_contents}")
string(SUBSTRING ${_version} 0 16 CACHE_VERSION)
set(_quoted ${_kept})
list(TRANSFORM _quoted PREPEND "'")
list(TRANSFORM _quoted APPEND "'")
list(JOIN _quoted ", " KEPT_FILES)
configure_file(${SOURCE}/service-worker.js ${SITE}/service-worker.js @ONLY)

# Written anew only when the file is newer than its copy: compressing the game at the best levels takes seconds.
# The icons are compressed pictures already.
find_program(_brotli brotli)
find_program(_gzip gzip REQUIRED)
set(_compressed ${_kept} service-worker.js)
list(FILTER _compressed EXCLUDE REGEX "\\.png$")
foreach(_file ${_compressed})
  if(NOT EXISTS ${SITE}/${_file}.gz OR ${SITE}/${_file} IS_NEWER_THAN ${SITE}/${_file}.gz)
    execute_process(COMMAND ${_gzip} -9 -n -k -f ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
    # gzip gives the copy its original's time, which would count as out of date at the next build.
    file(TOUCH_NOCREATE ${SITE}/${_file}.gz)
  endif()
  if(_brotli AND (NOT EXISTS ${SITE}/${_file}.br OR ${SITE}/${_file} IS_NEWER_THAN ${SITE}/${_file}.br))
    execute_process(COMMAND ${_brotli} -q 11 -k -f ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH_NOCREATE ${SITE}/${_file}.br)
  elseif(NOT _brotli)
    file(REMOVE ${SITE}/${_file}.br)
  endif()
endforeach()
