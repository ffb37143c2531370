#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "platform/FileError.h"
#include "platform/FolderLock.h"

namespace platform {
namespace {

// Whether a fresh process could take the lock on `path`; the lock belongs to each open file, so this checks what
// another game would find.
bool AnotherProcessGets(const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(FolderLock(path).Held() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, OneHolderAtATimeUntilItGoesWhateverIsDeletedInTheFolder) {
  testing_support::ScratchFolder folder;
  const std::string path = folder.File("data");
  std::filesystem::create_directories(path);
  std::filesystem::create_directories(folder.File("data/inside"));
  {
    FolderLock first(path);
    EXPECT_TRUE(first.Held());
    EXPECT_FALSE(AnotherProcessGets(path));
    FolderLock second(path);
    EXPECT_FALSE(second.Held());
    // Nothing in the folder carries the lock, so clearing it out lets no second game in.
    std::filesystem::remove_all(folder.File("data/inside"));
    EXPECT_FALSE(AnotherProcessGets(path));
  }
  EXPECT_TRUE(AnotherProcessGets(path));
  FolderLock again(path);
  EXPECT_TRUE(again.Held());
}

TEST(FolderLockTest, AMissingFolderOrAFileIsAnErrorNamingIt) {
  testing_support::ScratchFolder folder;
  std::filesystem::create_directories(folder.File("data"));
  const std::string file = folder.File("data/VoGameData.json");
  { std::ofstream(file) << "{}"; }
  for (const std::string& path : {folder.File("missing"), file}) {
    SCOPED_TRACE(path);
    EXPECT_THAT([&] { FolderLock lock(path); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(path)));
  }
}

}  // namespace
}  // namespace platform
