// A fresh folder for one test that is removed afterwards, and the data folder pointed at it.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Files.h"

namespace testing_support {

class ScratchFolder {
 public:
  ScratchFolder() {
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("elvenguard-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(const std::string& name) const { return (path / name).string(); }

  std::filesystem::path path;
};

// Points the persistent data folder at a scratch folder for the life of a test.
class ScratchDataFolder : public ScratchFolder {
 public:
  ScratchDataFolder() { platform::Files::SetPersistentDataPath(path.string()); }
  ~ScratchDataFolder() { platform::Files::SetPersistentDataPath(""); }
};

}  // namespace testing_support
