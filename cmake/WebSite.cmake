# Puts the page's files beside the linked game in SITE (cmake -DSOURCE=web -DSITE=DIR -P WebSite.cmake). The service
# worker's cache is named after what the page downloads, so that a new build replaces everything it kept.
foreach(_file index.html manifest.webmanifest)
  file(COPY_FILE ${SOURCE}/${_file} ${SITE}/${_file} ONLY_IF_DIFFERENT)
endforeach()
if(NOT EXISTS ${SITE}/icons/icon-512.png OR ${SOURCE}/make-icons.py IS_NEWER_THAN ${SITE}/icons/icon-512.png)
  execute_process(COMMAND python3 ${SOURCE}/make-icons.py ${SITE}/icons COMMAND_ERROR_IS_FATAL ANY)
endif()

set(_kept index.html manifest.webmanifest elvenguard.js elvenguard.wasm elvenguard.data icons/icon-192.png
  icons/icon-512.png)
set(_contents "")
foreach(_file ${_kept})
  file(SHA256 ${SITE}/${_file} _hash)
  string(APPEND _contents "${_hash}")
endforeach()
string(SHA256 _version "${_contents}")
string(SUBSTRING ${_version} 0 16 CACHE_VERSION)
list(TRANSFORM _kept PREPEND "'")
list(TRANSFORM _kept APPEND "'")
list(JOIN _kept ", " KEPT_FILES)
configure_file(${SOURCE}/service-worker.js ${SITE}/service-worker.js @ONLY)
