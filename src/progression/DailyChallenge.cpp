/*
 * Turns a calendar day into a reproducible random board and keeps its wins. The day seeds
 * LevelManager's generator and is written into the level id; after a victory DayOf reads it back
 * from that id, so RecordVictory needs no other link between board and book. StatusLine reads the
 * same book for the menu.
 */
#include "progression/DailyChallenge.h"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "core/LevelText.h"
#include "core/StarBook.h"
#include "platform/Random.h"
#include "progression/LevelManager.h"

namespace {

constexpr std::string_view kLevelIdPrefix = "challenge-";
// Added to the day's number, so that no day's board is the random level of a run seeded with that number.
constexpr std::uint64_t kSeedBase = 0x4461696c79426f61;

std::string Days(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

}  // namespace

void DailyChallenge::OnCreate() { book.Load(ChallengeBook::PATH_NAME()); }

bool DailyChallenge::IsOpen() const {
  if (!levelManager || !levelManager->gameData) return false;
  const auto& states = levelManager->gameData->levelStates;
  return states.size() >= OPENED_BY_LEVEL && states[OPENED_BY_LEVEL - 1]->isCompleted;
}

// Needs levelManager set, unlike IsOpen, which answers false without it.
std::shared_ptr<TableData> DailyChallenge::LevelOf(platform::CalendarDate day) const {
  std::shared_ptr<TableData> level;
  {
    // The seed holds only inside this block, and the number and order of the draws in
    // CreateRandomLevel decide the board.
    const platform::Random::SeededScope draws(kSeedBase + static_cast<std::uint64_t>(day.DayNumber()));
    level = levelManager->CreateRandomLevel();
  }
  level->levelState->levelId = std::string(kLevelIdPrefix) + day.ToString();
  level->title = "Daily Challenge " + day.ToString();
  return level;
}

std::string DailyChallenge::Digest(const TableData& level) {
  // 64-bit FNV-1a: defined bit for bit, unlike std::hash.
  std::uint64_t hash = 0xcbf29ce484222325;
  // Read as unsigned, since a byte above 127 could otherwise sign-extend and change the hash.
  for (const unsigned char byte : LevelText::Write(level)) {
    hash ^= byte;
    hash *= 0x100000001b3;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

std::optional<platform::CalendarDate> DailyChallenge::DayOf(const std::string& levelId) {
  // The bare ten-character prefix is refused too, as no day follows it.
  if (levelId.size() <= kLevelIdPrefix.size() || levelId.compare(0, kLevelIdPrefix.size(), kLevelIdPrefix) != 0)
    return std::nullopt;
  return platform::CalendarDate::Parse(std::string_view(levelId).substr(kLevelIdPrefix.size()));
}

ChallengeBook::Outcome DailyChallenge::RecordVictory(const std::string& levelId, int stars) {
  const std::optional<platform::CalendarDate> day = DayOf(levelId);
  if (!day) return {};
  const ChallengeBook::Outcome outcome = book.RecordVictory(*day, stars);
  if (outcome.changed) book.Save(ChallengeBook::PATH_NAME());
  return outcome;
}

std::string DailyChallenge::StatusLine(platform::CalendarDate today) const {
  if (!IsOpen()) return "Opens when you win level " + std::to_string(OPENED_BY_LEVEL);
  const int streak = book.StreakOn(today);
  // A streak can be above 0 while today is still unwon, so the win is asked first.
  if (book.WonOn(today)) return "Won today " + StarBook::Signs(book.StarsOn(today)) + " \u2022 Streak " + Days(streak);
  if (streak > 0) return "Not won yet today \u2022 Streak " + Days(streak);
  return "A new board every day";
}
