// The settings file in trouble: one that cannot be read is never written and what the player chose in the run
// stays; a broken one behind a link is copied aside beside the link's target and the link kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "core/KeptFile.h"
#include "core/SettingsFile.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/PlayerSettings.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerSettings;
using testing::HasSubstr;

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    KeptFile::Reset();
    PlayerSettings::Current() = PlayerSettings{};
  }
  void TearDown() override {
    KeptFile::Reset();
    PlayerSettings::Current() = PlayerSettings{};
  }

  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
};

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverWrittenAndThePlayersChoiceStays) {
  // A folder binds root as well, where a file without read permission would not.
  fs::create_directories(fs::path(SettingsFile::PathName()) / "inner");
  SettingsFile::Load();
  ASSERT_EQ(KeptFile::Notices().size(), 1u);
  EXPECT_THAT(KeptFile::Notices()[0].text, HasSubstr(SettingsFile::PathName() + " cannot be read"));

  PlayerSettings::Current().muted = true;
  const int withheld = KeptFile::WithheldWrites();
  SettingsFile::Save();
  EXPECT_EQ(KeptFile::WithheldWrites(), withheld + 1);
  EXPECT_TRUE(fs::is_directory(fs::path(SettingsFile::PathName()) / "inner"));
  // A scene built anew reads the file again: still unreadable, so the run goes on with the choice made, told once.
  SettingsFile::Load();
  EXPECT_TRUE(PlayerSettings::Current().muted);
  EXPECT_EQ(KeptFile::Notices().size(), 1u);
}

TEST_F(SettingsFileTest, ABrokenFileBehindALinkIsCopiedBesideItsTargetAndTheLinkKept) {
  const fs::path synced = data.path / "synced";
  fs::create_directories(synced);
  platform::Files::WriteAllText((synced / "settings.json").string(), R"({"volume": "loud"})");
  fs::create_symlink("synced/settings.json", SettingsFile::PathName());
  PlayerSettings::Current().muted = true;

  SettingsFile::Load();
  EXPECT_EQ(PlayerSettings::Current(), PlayerSettings{});
  EXPECT_TRUE(fs::is_symlink(SettingsFile::PathName()));
  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(synced))
    if (entry.path().filename().string().rfind("settings.json.broken-", 0) == 0) copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(platform::Files::ReadAllText(copies[0]), R"({"volume": "loud"})");
  // The target holds settings that read, so the next start finds nothing broken again.
  EXPECT_EQ(platform::Files::ReadAllText((synced / "settings.json").string()), PlayerSettings{}.ToText());
}

}  // namespace
