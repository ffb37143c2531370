/*
 * Checks that a day's challenge depends on its date alone, that only a challenge's level
 * identifier leads back to a day, and that the menu line follows the recorded victories. The
 * fixture gives each test a fresh default game, which the challenge reaches through its level
 * manager. Drawing levels uses a shared random generator, so the fixture resets it after each
 * test. The victories of the last test build on one another, and its steps must stay in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ScratchFolder.h"
#include "core/GameData.h"
#include "core/LevelText.h"
#include "platform/CalendarDate.h"
#include "platform/Random.h"
#include "progression/DailyChallenge.h"
#include "progression/LevelManager.h"

namespace {

using platform::CalendarDate;

// The text must be a real date, because the parsed result is dereferenced without a check.
CalendarDate Day(const char* text) { return *CalendarDate::Parse(text); }

class DailyChallengeTest : public testing::Test {
 protected:
  void SetUp() override {
    manager->gameData = VoGameData::GameData::CreateDefault();
    challenge->levelManager = manager.get();
  }
  // Later tests find the shared generator as an unseeded run leaves it.
  void TearDown() override { platform::Random::Seed(platform::Random::DEFAULT_SEED); }

  // Marks levels from the first one on and clears none, so a call with 2 and then one with 3 adds
  // only the third. The count must not exceed the number of level states.
  void WinStoryLevels(int count) {
    for (int i = 0; i < count; ++i) manager->gameData->levelStates[static_cast<std::size_t>(i)]->isCompleted = true;
  }

  testing_support::ScratchDataFolder data;
  std::shared_ptr<LevelManager> manager = std::make_shared<LevelManager>();
  std::shared_ptr<DailyChallenge> challenge = std::make_shared<DailyChallenge>();
};

TEST_F(DailyChallengeTest, EveryPlayerMeetsTheSameBoardOnADayWhateverRanBefore) {
  // Pinned: the browser's build must make this very board on this day too (tests/web/play.js).
  const auto level = challenge->LevelOf(Day("2027-01-02"));
  EXPECT_EQ(DailyChallenge::Digest(*level), "7c25d64b752d8fa0");
  EXPECT_EQ(level->title, "Daily Challenge 2027-01-02");
  EXPECT_EQ(level->levelState->levelId, "challenge-2027-01-02");
  EXPECT_EQ(LevelText::Write(*LevelText::Parse(LevelText::Write(*level))), LevelText::Write(*level));

  // One draw after seeding puts the generator partway through its sequence. The same steps are
  // repeated below with a challenge built in between, and the two level texts differ if building
  // it moves the generator.
  platform::Random::Seed(99);
  platform::Random::Range(0, 1000);
  const std::string untouched = LevelText::Write(*manager->CreateRandomLevel());
  platform::Random::Seed(99);
  platform::Random::Range(0, 1000);
  EXPECT_EQ(DailyChallenge::Digest(*challenge->LevelOf(Day("2027-01-02"))), "7c25d64b752d8fa0");
  EXPECT_EQ(LevelText::Write(*manager->CreateRandomLevel()), untouched)
      << "the day's board took draws from the random levels that follow it";

  // The set merges equal digests, so a repeated board leaves it smaller than 60. The days run from
  // 1 January to 1 March, 31 + 28 + 1 of them.
  std::set<std::string> boards;
  for (int day = 0; day < 60; ++day)
    boards.insert(DailyChallenge::Digest(*challenge->LevelOf(Day("2027-01-01").AddDays(day))));
  EXPECT_EQ(boards.size(), 60u) << "two days of two months share a board";
}

TEST(DailyChallengeLevels, OnlyAChallengesLevelHasADay) {
  const struct {
    const char* levelId;
    const char* day;
  } cases[] = {
      {"challenge-2027-01-02", "2027-01-02"},
      {"challenge-2024-02-29", "2024-02-29"},
      {"challenge-2027-02-30", nullptr},
      {"challenge-", nullptr},
      {"challenge-2027-01-02x", nullptr},
      {"2027-01-02", nullptr},
      {"ef3ee57a-5dc9-4ad1-b144-ce6d19fdc947", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelId);
    const std::optional<CalendarDate> day = DailyChallenge::DayOf(c.levelId);
    if (c.day) {
      ASSERT_TRUE(day);
      EXPECT_EQ(day->ToString(), c.day);
    } else {
      EXPECT_FALSE(day);
    }
  }
}

TEST_F(DailyChallengeTest, OpensWithTheThirdStoryLevelAndTheMenuLineSaysTheDayAndTheStreak) {
  WinStoryLevels(2);
  EXPECT_FALSE(challenge->IsOpen());
  EXPECT_EQ(challenge->StatusLine(Day("2027-01-02")), "Opens when you win level 3");
  WinStoryLevels(3);
  EXPECT_TRUE(challenge->IsOpen());

  // The rows share one challenge, so victories add up. On the 3rd, before a win, the streak still
  // counts the 2nd and stays at 1; the win makes it 2. By the 5th the missed 4th has broken it.
  const struct {
    const char* what;
    const char* wonDay;  // a victory first, when given
    int stars;
    const char* today;
    const char* line;
  } cases[] = {
      {"never won", nullptr, 0, "2027-01-02", "A new board every day"},
      {"won today", "2027-01-02", 2, "2027-01-02", "Won today \u2605\u2605\u2606 \u2022 Streak 1 day"},
      {"the next day", nullptr, 0, "2027-01-03", "Not won yet today \u2022 Streak 1 day"},
      {"won that day too", "2027-01-03", 3, "2027-01-03", "Won today \u2605\u2605\u2605 \u2022 Streak 2 days"},
      {"a day missed", nullptr, 0, "2027-01-05", "A new board every day"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.wonDay) challenge->RecordVictory(std::string("challenge-") + c.wonDay, c.stars);
    EXPECT_EQ(challenge->StatusLine(Day(c.today)), c.line);
  }

  // A victory is kept at once: the next start reads it.
  DailyChallenge restarted;
  // This instance recorded nothing itself, so the wins it knows can only come from what OnCreate
  // loads.
  restarted.OnCreate();
  EXPECT_TRUE(restarted.book.WonOn(Day("2027-01-03")));
  // The 4th has no win yet, so the streak counts the 2nd and the 3rd.
  EXPECT_EQ(restarted.book.StreakOn(Day("2027-01-04")), 2);
  EXPECT_FALSE(challenge->RecordVictory("ef3ee57a-5dc9-4ad1-b144-ce6d19fdc947", 3).firstWin)
      << "a story level is no challenge";
}

}  // namespace
