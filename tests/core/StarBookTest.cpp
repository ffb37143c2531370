/*
 * Checks how stars for won levels are rated, kept and stored. Record keeps the best result for a
 * level id, and Save and Load carry the book to a JSON file and back. The fixture supplies a
 * scratch data folder and captures the log, so files and messages can be inspected. A file with
 * broken content is put aside and the book starts empty, whereas one that cannot be read stays in
 * place and later writes to it are withheld.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "core/StarBook.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"

using platform::Files;
using testing::HasSubstr;

namespace {

const std::string kFirstStory(VoGameData::GameDataStatics::LEVEL_IDS[0]);
const std::string kSecondStory(VoGameData::GameDataStatics::LEVEL_IDS[1]);

// rfind with position 0 can match only at the start of the name, so it serves as a prefix test.
// Directory order is unspecified, so callers check the count before using an entry.
std::vector<std::string> BrokenCopies(const std::filesystem::path& folder) {
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("Stars.json.broken-", 0) == 0) aside.push_back(entry.path());
  return aside;
}

// GoogleTest builds a new fixture for each test, so no test sees the files or log lines of
// another.
class StarBookTest : public testing::Test {
 protected:
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
};

TEST(StarBookRating, TheSurvivingShareOfHealthEarnsOneToThreeStars) {
  const struct {
    // Two stars start at one third of the health and three at two thirds, bounds included: 100 of
    // 300 gives 2, 199 still 2, 200 gives 3. Zero or negative values still earn 1. In the last
    // row, three times 2000000000 exceeds a 32-bit int, so the thresholds must not be worked out
    // in that type.
    int surviving, starting, stars;
  } cases[] = {
      {1, 300, 1},   {99, 300, 1}, {100, 300, 2}, {199, 300, 2}, {200, 300, 3},
      {300, 300, 3}, {1, 2, 2},    {0, 0, 1},     {-5, 300, 1},  {2000000000, 2100000000, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.surviving) + " of " + std::to_string(c.starting));
    EXPECT_EQ(StarBook::Earned(c.surviving, c.starting), c.stars);
  }
  EXPECT_EQ(StarBook::Signs(0), "");
  EXPECT_EQ(StarBook::Signs(2), "\u2605\u2605\u2606");
}

TEST_F(StarBookTest, TheFileLivesBesideTheSaveAndReadsBackAsWritten) {
  EXPECT_EQ(std::filesystem::path(StarBook::PATH_NAME()).parent_path(),
            std::filesystem::path(VoGameData::GameDataStatics::PATH_NAME()).parent_path());
  EXPECT_EQ(std::filesystem::path(StarBook::PATH_NAME()).filename(), "Stars.json");
  StarBook book;
  book.Record(kFirstStory, 2);
  book.Record(kSecondStory, 3);
  book.Save(StarBook::PATH_NAME());
  EXPECT_EQ(
      Files::ReadAllText(StarBook::PATH_NAME()),
      R"({"levels":[{"levelId":")" + kFirstStory + R"(","stars":2},{"levelId":")" + kSecondStory + R"(","stars":3}]})");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1) << "a temporary file was left";

  // A second book is used so that the results can come only from the file.
  StarBook reread;
  reread.Load(StarBook::PATH_NAME());
  EXPECT_EQ(reread.Best(kFirstStory), 2);
  EXPECT_EQ(reread.Best(kSecondStory), 3);
  EXPECT_EQ(reread.Best("never-won"), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StarBookTest, OnlyABetterResultReplacesTheBestAndEarlierRandomLevelsAreForgotten) {
  StarBook book;
  EXPECT_TRUE(book.Record(kFirstStory, 2));
  EXPECT_FALSE(book.Record(kFirstStory, 1));
  // An equal result is not an improvement, so Record returns false for it as well.
  EXPECT_FALSE(book.Record(kFirstStory, 2));
  EXPECT_EQ(book.Best(kFirstStory), 2);
  EXPECT_TRUE(book.Record(kFirstStory, 3));
  EXPECT_EQ(book.Best(kFirstStory), 3);

  EXPECT_TRUE(book.Record("random-1", 1));
  EXPECT_TRUE(book.Record("random-2", 1));
  // Recording random-2 dropped random-1, which now reads 0 like a level never won; the story
  // level's result is untouched.
  EXPECT_EQ(book.Best("random-1"), 0);
  EXPECT_EQ(book.Best("random-2"), 1);
  EXPECT_EQ(book.Best(kFirstStory), 3);
}

TEST_F(StarBookTest, AnUnusableFileIsMovedAsideUnchangedAndNoStarsAreShown) {
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"not JSON", R"({"levels": [)"},
      {"not an object", "[1]"},
      {"no levels", R"({"stars": []})"},
      {"level without stars", R"({"levels": [{"levelId": "a"}]})"},
      {"empty level id", R"({"levels": [{"levelId": "", "stars": 1}]})"},
      {"no stars", R"({"levels": [{"levelId": "a", "stars": 0}]})"},
      {"four stars", R"({"levels": [{"levelId": "a", "stars": 4}]})"},
      {"stars not a number", R"({"levels": [{"levelId": "a", "stars": "3"}]})"},
  };
  for (const auto& [what, text] : broken) {
    SCOPED_TRACE(what);
    // Without this the copy put aside by the previous case would still be there, and the count of
    // exactly one would fail.
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove(entry.path());
    Files::WriteAllText(StarBook::PATH_NAME(), text);
    log.Clear();

    StarBook book;
    // Load does not pass the parse error on: it leaves the book empty, keeps the old text under
    // another name and logs an error naming the file.
    book.Load(StarBook::PATH_NAME());

    EXPECT_TRUE(book.levels.empty());
    const std::vector<std::string> aside = BrokenCopies(data.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(aside[0]), text);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::ERROR);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(StarBook::PATH_NAME()));
  }
  // Parse, unlike Load, throws. One bad entry refuses the whole text, and the key path counts from
  // 0, so the second level is levels[1].
  EXPECT_THAT([] { StarBook::Parse(R"({"levels": [{"levelId": "a", "stars": 2}, {"levelId": "b", "stars": 9}]})"); },
              testing::Throws<platform::JsonError>(testing::Field(&platform::JsonError::keyPath, "levels[1].stars")));
}

TEST_F(StarBookTest, AFileThatCannotBeReadIsLeftAsItIsNeverWrittenAndTold) {
  KeptFile::Reset();
  // A folder binds root as well, where a file without read permission would not.
  std::filesystem::create_directories(std::filesystem::path(StarBook::PATH_NAME()) / "inner");
  StarBook book;
  book.Load(StarBook::PATH_NAME());
  ASSERT_EQ(KeptFile::Notices().size(), 1u);
  EXPECT_THAT(KeptFile::Notices()[0].text, HasSubstr(StarBook::PATH_NAME() + " cannot be read"));
  // The count is compared with its earlier value, so writes withheld before this point do not
  // matter.
  const int withheld = KeptFile::WithheldWrites();
  book.Record(kFirstStory, 3);
  book.Save(StarBook::PATH_NAME());
  EXPECT_EQ(KeptFile::WithheldWrites(), withheld + 1);
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(StarBook::PATH_NAME()) / "inner"));
  EXPECT_TRUE(BrokenCopies(data.path).empty());
  KeptFile::Reset();
}

}  // namespace
