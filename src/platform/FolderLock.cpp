/*
 * Holds an advisory flock on the folder's own descriptor from construction to destruction; web
 * builds simply report the claim as held.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <sys/file.h>
#endif

#include "platform/FileError.h"

namespace platform {

FolderLock::FolderLock(const std::string& lockedFolder) : folder(lockedFolder) {
#ifdef __EMSCRIPTEN__
  // A page runs one game; there is no other process to keep out.
  held = true;
#else
  fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileError("cannot lock the data folder '" + folder + "': " + std::strerror(errno));
  int result;
  // LOCK_NB returns at once when another holder exists; that EWOULDBLOCK case throws nothing and
  // leaves held false.
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) {
    held = true;
  } else if (errno != EWOULDBLOCK) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    fd = -1;
    throw FileError("cannot lock the data folder '" + folder + "': " + std::strerror(error));
  }
#endif
}

FolderLock::~FolderLock() {
  if (fd >= 0) ::close(fd);
}

}  // namespace platform
