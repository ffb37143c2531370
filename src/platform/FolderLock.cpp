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

FolderLock::FolderLock(const std::string& lockPath) : path(lockPath) {
#ifdef __EMSCRIPTEN__
  // A page runs one game; there is no other process to keep out.
  held = true;
#else
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError("cannot lock '" + path + "': " + std::strerror(errno));
  int result;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) {
    held = true;
  } else if (errno != EWOULDBLOCK) {
    const int error = errno;
    ::close(fd);
    fd = -1;
    throw FileError("cannot lock '" + path + "': " + std::strerror(error));
  }
#endif
}

FolderLock::~FolderLock() {
  // Closing lets go of the lock; the file stays, since removing it could split a later pair of games onto two files.
  if (fd >= 0) ::close(fd);
}

}  // namespace platform
