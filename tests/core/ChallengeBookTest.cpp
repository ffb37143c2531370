/*
 * Checks the book of daily challenge wins in two stages: first in memory, where a run of victories
 * moves the streak and the stars, then through the file that Save writes and Load reads. The
 * fixture gives each of its tests a scratch data folder, in which ChallengeBook::PATH_NAME() lies,
 * and a log capture. A file with bad content is set aside under a ".broken-" name and play goes on
 * with no record, while a file that cannot be read at all is left alone and later saves are
 * withheld.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "core/ChallengeBook.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"

using platform::CalendarDate;
using platform::Files;
using testing::HasSubstr;

namespace {

// The parsed result is dereferenced unchecked, so the text must be a real date written as
// year-month-day.
CalendarDate Day(const char* text) { return *CalendarDate::Parse(text); }

// Finds set-aside files by the start of their name, as rfind at position 0 can match only there;
// whatever follows ".broken-" is free. The directory gives no fixed order, so callers check that
// there is exactly one before they use the first.
std::vector<std::string> BrokenCopies(const std::filesystem::path& folder, const std::string& of = "Challenges.json") {
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind(of + ".broken-", 0) == 0) aside.push_back(entry.path());
  return aside;
}

class ChallengeBookTest : public testing::Test {
 protected:
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
};

TEST(ChallengeBookDays, ADayPaysOnceTheStreakCountsDaysInARowAndAMissedDayEndsIt) {
  ChallengeBook book;
  EXPECT_EQ(book.StreakOn(Day("2027-01-02")), 0);
  EXPECT_FALSE(book.WonOn(Day("2027-01-02")));

  // The rows run in order on one book, so each depends on those above it. Wins on 01-30, 01-31 and
  // 02-01 bring the streak to 3; the next win on 02-03 skips 02-02, so the streak falls to 1 while
  // the longest stays 3.
  const struct {
    const char* what;
    const char* day;
    int stars;
    bool firstWin, changed;
    // In the turned-back row bestStars is the 3 just earned for 01-29, not the 1 star the book
    // holds for 02-01.
    int bestStars, streak, longest;
  } victories[] = {
      {"the first victory ever", "2027-01-30", 1, true, true, 1, 1, 1},
      {"the same day again, better", "2027-01-30", 3, false, true, 3, 1, 1},
      {"the same day again, worse", "2027-01-30", 2, false, false, 3, 1, 1},
      {"the next day", "2027-01-31", 2, true, true, 2, 2, 2},
      {"across a month's end", "2027-02-01", 1, true, true, 1, 3, 3},
      {"a clock turned back pays and keeps nothing", "2027-01-29", 3, false, false, 3, 3, 3},
      {"a missed day starts again", "2027-02-03", 2, true, true, 2, 1, 3},
      {"and counts again", "2027-02-04", 3, true, true, 3, 2, 3},
  };
  for (const auto& v : victories) {
    SCOPED_TRACE(v.what);
    const ChallengeBook::Outcome outcome = book.RecordVictory(Day(v.day), v.stars);
    EXPECT_EQ(outcome.firstWin, v.firstWin);
    EXPECT_EQ(outcome.changed, v.changed);
    EXPECT_EQ(outcome.bestStars, v.bestStars);
    // Asserted, not expected, because the next line dereferences the record.
    ASSERT_TRUE(book.record);
    EXPECT_EQ(book.record->streak, v.streak);
    EXPECT_EQ(book.LongestStreak(), v.longest);
  }
  EXPECT_EQ(book.StarsOn(Day("2027-02-04")), 3);
  EXPECT_EQ(book.StarsOn(Day("2027-02-03")), 0) << "only the last day won keeps its stars";
  // The streak stands while today's challenge may still be won, and is gone once a day passed without one.
  EXPECT_EQ(book.StreakOn(Day("2027-02-04")), 2);
  // The last win was on 02-04. On 02-05 that was yesterday, so the streak of 2 holds; on 02-06 the
  // 5th has passed unwon, so it is 0. A day before the last win, such as 02-03, also gives 0.
  EXPECT_EQ(book.StreakOn(Day("2027-02-05")), 2);
  EXPECT_EQ(book.StreakOn(Day("2027-02-06")), 0);
  EXPECT_EQ(book.StreakOn(Day("2027-02-03")), 0);
}

TEST_F(ChallengeBookTest, TheFileLivesBesideTheSaveAndReadsBackAsWritten) {
  EXPECT_EQ(std::filesystem::path(ChallengeBook::PATH_NAME()).parent_path(),
            std::filesystem::path(VoGameData::GameDataStatics::PATH_NAME()).parent_path());
  EXPECT_EQ(std::filesystem::path(ChallengeBook::PATH_NAME()).filename(), "Challenges.json");

  // A book without a win saves as an empty object, which must load again as no record and not as a
  // broken file. The empty log checked at the end covers this load too.
  ChallengeBook unwon;
  unwon.Save(ChallengeBook::PATH_NAME());
  EXPECT_EQ(Files::ReadAllText(ChallengeBook::PATH_NAME()), "{}");
  unwon.Load(ChallengeBook::PATH_NAME());
  EXPECT_FALSE(unwon.record);

  ChallengeBook book;
  book.RecordVictory(Day("2027-01-31"), 2);
  book.RecordVictory(Day("2027-02-01"), 3);
  book.Save(ChallengeBook::PATH_NAME());
  EXPECT_EQ(Files::ReadAllText(ChallengeBook::PATH_NAME()),
            R"({"lastWonDay":"2027-02-01","stars":3,"streak":2,"longestStreak":2})");
  // The two saves went to the same path, so one entry means that the second replaced the first and
  // nothing else stayed behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1) << "a temporary file was left";

  ChallengeBook reread;
  reread.Load(ChallengeBook::PATH_NAME());
  EXPECT_TRUE(reread.WonOn(Day("2027-02-01")));
  EXPECT_EQ(reread.StarsOn(Day("2027-02-01")), 3);
  EXPECT_EQ(reread.StreakOn(Day("2027-02-02")), 2);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ChallengeBookTest, AFileWithBadValuesIsMovedAsideUnchangedAndNoDayCountsAsWon) {
  // Valid values for all but the day, so that in the rows using it only the day can be the reason
  // for refusal.
  const std::string good = R"("stars": 2, "streak": 3, "longestStreak": 5)";
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"not JSON", R"({"lastWonDay": )"},
      {"not an object", R"(["2027-01-02"])"},
      {"only some of a record", R"({"stars": 2})"},
      {"no day", "{" + good + "}"},
      {"a day that does not exist", R"({"lastWonDay": "2027-02-30", )" + good + "}"},
      {"a day written otherwise", R"({"lastWonDay": "02/01/2027", )" + good + "}"},
      {"a day not a string", R"({"lastWonDay": 20270102, )" + good + "}"},
      {"no stars", R"({"lastWonDay": "2027-01-02", "stars": 0, "streak": 3, "longestStreak": 5})"},
      {"four stars", R"({"lastWonDay": "2027-01-02", "stars": 4, "streak": 3, "longestStreak": 5})"},
      {"no streak", R"({"lastWonDay": "2027-01-02", "stars": 2, "streak": 0, "longestStreak": 5})"},
      {"a streak past the calendar", R"({"lastWonDay": "2027-01-02", "stars": 2, "streak": 3000001, )"
                                     R"("longestStreak": 3000001})"},
      {"a longest streak below the streak", R"({"lastWonDay": "2027-01-02", "stars": 2, "streak": 3, )"
                                            R"("longestStreak": 2})"},
      {"a longest streak missing", R"({"lastWonDay": "2027-01-02", "stars": 2, "streak": 3})"},
  };
  for (const auto& [what, text] : broken) {
    SCOPED_TRACE(what);
    // Emptying the folder first makes the count of set-aside files below speak for this row alone.
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove(entry.path());
    Files::WriteAllText(ChallengeBook::PATH_NAME(), text);
    log.Clear();

    ChallengeBook book;
    book.Load(ChallengeBook::PATH_NAME());

    EXPECT_FALSE(book.record);
    // The file is moved, not copied: nothing may remain at the old path, and the text must turn up
    // unchanged under the new name.
    EXPECT_FALSE(std::filesystem::exists(ChallengeBook::PATH_NAME()));
    const std::vector<std::string> aside = BrokenCopies(data.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(aside[0]), text);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::ERROR);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(ChallengeBook::PATH_NAME()));
  }
  // Parse throws where Load recovers, so the key it blames can be checked here. A streak of 4 with
  // a longest of 1 is blamed on longestStreak, not on streak.
  EXPECT_THAT(
      [] { ChallengeBook::Parse(R"({"lastWonDay": "2027-13-01", "stars": 2, "streak": 1, "longestStreak": 1})"); },
      testing::Throws<platform::JsonError>(testing::Field(&platform::JsonError::keyPath, "lastWonDay")));
  EXPECT_THAT(
      [] { ChallengeBook::Parse(R"({"lastWonDay": "2027-01-01", "stars": 2, "streak": 4, "longestStreak": 1})"); },
      testing::Throws<platform::JsonError>(testing::Field(&platform::JsonError::keyPath, "longestStreak")));
}

TEST_F(ChallengeBookTest, ABrokenFileBehindALinkIsCopiedBesideItsTargetAndTheTargetStartsAfresh) {
  testing_support::ScratchFolder elsewhere;
  // The link and its target lie in different folders and have different names, which shows which
  // of the two the copy follows.
  const std::string target = elsewhere.File("kept.json");
  Files::WriteAllText(target, R"({"lastWonDay": "yesterday"})");
  std::filesystem::create_symlink(target, ChallengeBook::PATH_NAME());

  ChallengeBook book;
  book.Load(ChallengeBook::PATH_NAME());

  EXPECT_FALSE(book.record);
  // Moving the path itself aside would take away the link and leave the broken text in the target.
  // So the link stays, the text is copied next to the target under the target's name, and the
  // target is overwritten with an empty record.
  EXPECT_TRUE(std::filesystem::is_symlink(ChallengeBook::PATH_NAME()));
  EXPECT_EQ(Files::ReadAllText(target), "{}") << "the next start would find the broken text again";
  const std::vector<std::string> aside = BrokenCopies(elsewhere.path, "kept.json");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Files::ReadAllText(aside[0]), R"({"lastWonDay": "yesterday"})");
}

TEST_F(ChallengeBookTest, AFileThatCannotBeReadIsLeftAsItIsNeverWrittenAndTold) {
  // Notices and the count of withheld writes are static in KeptFile and outlive a book, so they
  // are cleared before and after.
  KeptFile::Reset();
  // A folder binds root as well, where a file without read permission would not.
  std::filesystem::create_directories(std::filesystem::path(ChallengeBook::PATH_NAME()) / "inner");
  ChallengeBook book;
  book.Load(ChallengeBook::PATH_NAME());
  ASSERT_EQ(KeptFile::Notices().size(), 1u);
  EXPECT_THAT(KeptFile::Notices()[0].text, HasSubstr(ChallengeBook::PATH_NAME() + " cannot be read"));
  // Compared as a difference, so only the one Save below counts. The victory before it gives the
  // book a record that an ordinary save would write.
  const int withheld = KeptFile::WithheldWrites();
  book.RecordVictory(Day("2027-01-02"), 3);
  book.Save(ChallengeBook::PATH_NAME());
  EXPECT_EQ(KeptFile::WithheldWrites(), withheld + 1);
  // The inner folder still being there shows that the path was neither replaced nor emptied.
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(ChallengeBook::PATH_NAME()) / "inner"));
  EXPECT_TRUE(BrokenCopies(data.path).empty());
  KeptFile::Reset();
}

}  // namespace
