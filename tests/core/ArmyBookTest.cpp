/*
 * Saves and loads the armies kept per level in Armies.json, inside a scratch data folder, and
 * checks what becomes of files that cannot be used. Text that does not parse as a book is set
 * aside as a .broken- copy and logged as one error, while a path that cannot be read stays as it
 * is and a later save is withheld. That second state lives in KeptFile, which outlasts a single
 * book, so the test that causes it also resets it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "core/ArmyBook.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"

using platform::Files;
using testing::HasSubstr;

namespace {

// Armies of these two story levels stay in the book when a new random level is recorded, so the
// tests take real identifiers from LEVEL_IDS.
const std::string kFirstStory(VoGameData::GameDataStatics::LEVEL_IDS[0]);
const std::string kSecondStory(VoGameData::GameDataStatics::LEVEL_IDS[1]);

LevelArmy Army(const std::string& levelId, std::vector<ArmyUnit> units) { return LevelArmy{levelId, std::move(units)}; }

std::vector<std::string> LevelIds(const ArmyBook& book) {
  std::vector<std::string> ids;
  for (const LevelArmy& army : book.armies) ids.push_back(army.levelId);
  return ids;
}

// Calling rfind with position 0 tests for the prefix. The search does not enter subfolders, and
// the order of the result is unspecified.
std::vector<std::string> BrokenCopies(const std::filesystem::path& folder) {
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("Armies.json.broken-", 0) == 0) aside.push_back(entry.path());
  return aside;
}

// GoogleTest builds a new fixture for each test, so files and log lines do not carry over from one
// test to the next.
class ArmyBookTest : public testing::Test {
 protected:
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
};

TEST_F(ArmyBookTest, TheFileLivesBesideTheSave) {
  EXPECT_EQ(std::filesystem::path(ArmyBook::PATH_NAME()).parent_path(),
            std::filesystem::path(VoGameData::GameDataStatics::PATH_NAME()).parent_path());
  EXPECT_EQ(std::filesystem::path(ArmyBook::PATH_NAME()).filename(), "Armies.json");
}

TEST_F(ArmyBookTest, SavedArmiesReadBackAsTheyWere) {
  ArmyBook book;
  book.Record(Army(kFirstStory, {{UnitTypes::ARCHER, 0, 3}, {UnitTypes::INFANTRY, 3, 2}}));
  book.Record(Army(kSecondStory, {{UnitTypes::PIKEMAN, 2, 6}, {UnitTypes::CAVALRY, 1, 0}}));
  book.Save(ArmyBook::PATH_NAME());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1) << "a temporary file was left";

  ArmyBook reread;
  reread.Load(ArmyBook::PATH_NAME());
  EXPECT_EQ(ArmyBook::Write(reread.armies), ArmyBook::Write(book.armies));
  const LevelArmy* second = reread.Find(kSecondStory);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->units.size(), 2u);
  EXPECT_EQ(second->units[0].unitType, UnitTypes::PIKEMAN);
  EXPECT_EQ(second->units[0].column, 2);
  EXPECT_EQ(second->units[0].row, 6);
  EXPECT_EQ(second->units[1].unitType, UnitTypes::CAVALRY);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArmyBookTest, TheTextIsCompactWithKeysInFieldOrder) {
  // The exact text is fixed: INFANTRY is stored as the number 1, so renumbering UnitTypes would
  // change what a saved book means.
  EXPECT_EQ(ArmyBook::Write({Army("a", {{UnitTypes::INFANTRY, 3, 2}})}),
            R"({"armies":[{"levelId":"a","units":[{"unitType":1,"column":3,"row":2}]}]})");
}

TEST_F(ArmyBookTest, NoFileIsNoArmyAndNoError) {
  ArmyBook book;
  // An army already in memory shows that Load empties the book when there is no file, instead of
  // leaving it alone.
  book.armies.push_back(Army(kFirstStory, {}));
  book.Load(ArmyBook::PATH_NAME());
  EXPECT_TRUE(book.armies.empty());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(Files::Exists(ArmyBook::PATH_NAME()));
}

TEST_F(ArmyBookTest, AnUnusableFileIsMovedAsideUnchangedAndNoArmyIsOffered) {
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"not JSON", R"({"armies": [)"},
      {"empty", ""},
      {"not an object", "[1, 2]"},
      {"no armies", R"({"levels": []})"},
      {"armies not a list", R"({"armies": 3})"},
      {"army without units", R"({"armies": [{"levelId": "a"}]})"},
      {"empty level id", R"({"armies": [{"levelId": "", "units": []}]})"},
      {"unit kind not bought", R"({"armies": [{"levelId": "a", "units": [{"unitType": 5, "column": 0, "row": 0}]}]})"},
      {"negative row", R"({"armies": [{"levelId": "a", "units": [{"unitType": 1, "column": 0, "row": -1}]}]})"},
      {"column not a number", R"({"armies": [{"levelId": "a", "units": [{"unitType": 1, "column": "x", "row": 0}]}]})"},
      {"unit without a tile", R"({"armies": [{"levelId": "a", "units": [{"unitType": 1}]}]})"},
  };
  for (const auto& [what, text] : broken) {
    SCOPED_TRACE(what);
    // The copy set aside by the previous case has to go, or the count of one below would fail.
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove(entry.path());
    Files::WriteAllText(ArmyBook::PATH_NAME(), text);
    log.Clear();

    ArmyBook book;
    book.Load(ArmyBook::PATH_NAME());

    EXPECT_TRUE(book.armies.empty());
    EXPECT_FALSE(Files::Exists(ArmyBook::PATH_NAME()));
    const std::vector<std::string> aside = BrokenCopies(data.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(aside[0]), text);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::ERROR);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(ArmyBook::PATH_NAME()));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(aside[0]));
  }
}

TEST_F(ArmyBookTest, TheErrorNamesWhereInTheFileTheFaultIs) {
  EXPECT_THAT(
      [&] {
        // The first unit is valid, so the key path must count on to units[1], where the kind 9 is
        // the fault. Parse throws, whereas Load logs the fault and leaves an empty book.
        ArmyBook::Parse(
            R"({"armies": [{"levelId": "a", "units": [{"unitType": 1, "column": 0, "row": 0}, {"unitType": 9, "column": 0, "row": 0}]}]})");
      },
      testing::Throws<platform::JsonError>(
          testing::Field(&platform::JsonError::keyPath, "armies[0].units[1].unitType")));
}

// The two loads follow each other at once, so the names of the copies must differ even then.
// Directory order is unspecified, hence the unordered match.
TEST_F(ArmyBookTest, ANewBrokenFileDoesNotReplaceAnEarlierCopy) {
  Files::WriteAllText(ArmyBook::PATH_NAME(), "first");
  ArmyBook().Load(ArmyBook::PATH_NAME());
  Files::WriteAllText(ArmyBook::PATH_NAME(), "second");
  ArmyBook().Load(ArmyBook::PATH_NAME());
  std::vector<std::string> texts;
  for (const std::string& path : BrokenCopies(data.path)) texts.push_back(Files::ReadAllText(path));
  EXPECT_THAT(texts, testing::UnorderedElementsAre("first", "second"));
}

TEST_F(ArmyBookTest, AFileThatCannotBeReadIsLeftAsItIsNeverWrittenAndTold) {
  // A folder binds root as well, where a file without read permission would not.
  const std::filesystem::path elsewhere = data.path / "elsewhere";
  // The inner folder shows at the end of a round that the content was left alone.
  std::filesystem::create_directories(elsewhere / "inner");
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "a link to a folder" : "a folder in its place");
    // A notice from the first round would add to the single one expected in the second.
    KeptFile::Reset();
    std::filesystem::remove_all(ArmyBook::PATH_NAME());
    if (linked)
      std::filesystem::create_symlink(elsewhere, ArmyBook::PATH_NAME());
    else
      std::filesystem::create_directories(std::filesystem::path(ArmyBook::PATH_NAME()) / "inner");

    ArmyBook book;
    book.Load(ArmyBook::PATH_NAME());
    EXPECT_TRUE(book.armies.empty());
    ASSERT_EQ(KeptFile::Notices().size(), 1u);
    EXPECT_THAT(KeptFile::Notices()[0].text, HasSubstr(ArmyBook::PATH_NAME() + " cannot be read"));
    // The count is taken after Load and just before Save, so the difference of one belongs to this
    // save alone.
    const int withheld = KeptFile::WithheldWrites();
    book.Record(Army(kFirstStory, {{UnitTypes::ARCHER, 0, 0}}));
    book.Save(ArmyBook::PATH_NAME());
    EXPECT_EQ(KeptFile::WithheldWrites(), withheld + 1);
    // A check with is_symlink looks at the link itself, while the path to inner is followed
    // through it, so both lines serve both rounds.
    EXPECT_EQ(std::filesystem::is_symlink(ArmyBook::PATH_NAME()), linked);
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(ArmyBook::PATH_NAME()) / "inner"));
    EXPECT_TRUE(BrokenCopies(data.path).empty());
  }
  // KeptFile outlives the fixture, so its state must not reach the next test.
  KeptFile::Reset();
}

TEST_F(ArmyBookTest, ABrokenFileBehindALinkIsCopiedBesideItsTargetAndTheLinkKept) {
  const std::filesystem::path synced = data.path / "synced";
  std::filesystem::create_directories(synced);
  Files::WriteAllText((synced / "armies.json").string(), "{broken");
  // A relative target is resolved from the folder that holds the link, so this one leads to the
  // file in synced.
  std::filesystem::create_symlink("synced/armies.json", ArmyBook::PATH_NAME());

  ArmyBook book;
  book.Load(ArmyBook::PATH_NAME());
  EXPECT_TRUE(book.armies.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(ArmyBook::PATH_NAME()));
  EXPECT_TRUE(BrokenCopies(data.path).empty());
  // Named after the target, beside it.
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(synced))
    if (entry.path().filename().string().rfind("armies.json.broken-", 0) == 0) copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Files::ReadAllText(copies[0]), "{broken");
  // The link's target holds a book that reads, so the next start finds no broken file again.
  EXPECT_EQ(Files::ReadAllText((synced / "armies.json").string()), ArmyBook::Write({}));
  // A broken file that has been copied does not block writing, unlike an unreadable one: this save
  // reaches the disk and reads back.
  book.Record(Army(kFirstStory, {{UnitTypes::ARCHER, 0, 0}}));
  book.Save(ArmyBook::PATH_NAME());
  ArmyBook again;
  again.Load(ArmyBook::PATH_NAME());
  EXPECT_THAT(LevelIds(again), testing::ElementsAre(kFirstStory));
}

TEST_F(ArmyBookTest, RecordingReplacesTheLevelsArmyAndForgetsEarlierRandomLevels) {
  ArmyBook book;
  book.Record(Army(kFirstStory, {{UnitTypes::ARCHER, 0, 0}}));
  book.Record(Army("random-1", {{UnitTypes::ARCHER, 0, 0}}));
  book.Record(Army(kSecondStory, {{UnitTypes::ARCHER, 0, 0}}));
  EXPECT_THAT(LevelIds(book), testing::ElementsAre(kFirstStory, "random-1", kSecondStory));

  // An identifier already in the book has its army replaced where it stands, so the order does not
  // change.
  book.Record(Army("random-1", {{UnitTypes::CAVALRY, 1, 1}}));
  EXPECT_THAT(LevelIds(book), testing::ElementsAre(kFirstStory, "random-1", kSecondStory));
  EXPECT_EQ(book.Find("random-1")->units[0].unitType, UnitTypes::CAVALRY);

  // A new random level drops random-1 and goes to the end, while the story armies keep their
  // order.
  book.Record(Army("random-2", {{UnitTypes::PIKEMAN, 2, 2}}));
  EXPECT_THAT(LevelIds(book), testing::ElementsAre(kFirstStory, kSecondStory, "random-2"));
  EXPECT_EQ(book.Find("random-1"), nullptr);

  // Recording a story level again is no new random level, so random-2 stays.
  book.Record(Army(kFirstStory, {{UnitTypes::INFANTRY, 4, 4}}));
  EXPECT_THAT(LevelIds(book), testing::ElementsAre(kFirstStory, kSecondStory, "random-2"));
  EXPECT_EQ(book.Find(kFirstStory)->units[0].column, 4);
}

}  // namespace
