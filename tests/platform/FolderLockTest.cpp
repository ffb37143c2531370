#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "platform/FileError.h"
#include "platform/FolderLock.h"

namespace platform {
namespace {

// Whether a fresh process could take the lock at `path`; the lock belongs to each open file, so this checks what
// another game would find.
bool AnotherProcessGets(const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(FolderLock(path).Held() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, OneHolderAtATimeUntilItGoes) {
  testing_support::ScratchFolder folder;
  const std::string path = folder.File("VoGameData.lock");
  {
    FolderLock first(path);
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(AnotherProcessGets(path));
    FolderLock second(path);
    EXPECT_FALSE(second.Held());
  }
  EXPECT_TRUE(AnotherProcessGets(path));
  FolderLock again(path);
  EXPECT_TRUE(again.Held());
}

TEST(FolderLockTest, AFolderThatCannotHoldTheFileIsAnError) {
  testing_support::ScratchFolder folder;
  EXPECT_THROW(FolderLock(folder.File("missing/VoGameData.lock")), FileError);
}

}  // namespace
}  // namespace platform
