// Claims a data folder for one running process, so that two games never overwrite each other's files there.
#pragma once

#include <string>

namespace platform {

class FolderLock {
 public:
  // Locks the file at `path` (created when missing) for as long as this lives; the system lets go of it when the
  // process ends, however it ends. Throws FileError when it cannot be created; Held() tells whether another
  // process holds it already.
  explicit FolderLock(const std::string& path);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Held() const { return held; }
  const std::string& Path() const { return path; }

 private:
  std::string path;
  int fd = -1;
  bool held = false;
};

}  // namespace platform
