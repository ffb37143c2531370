// Claims a data folder for one running process, so that two games never overwrite each other's files there.
#pragma once

#include <string>

namespace platform {

class FolderLock {
 public:
  // Locks the folder itself for as long as this lives, so that no file deleted in it can let a second game in; the
  // system lets go of it when the process ends, however it ends. A read-only folder can be locked too. Throws
  // FileError when the folder cannot be opened; Held() tells whether another process holds it already.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Held() const { return held; }
  const std::string& Folder() const { return folder; }

 private:
  std::string folder;
  int fd = -1;
  bool held = false;
};

}  // namespace platform
