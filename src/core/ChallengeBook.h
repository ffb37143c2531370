// The daily challenge's record, kept in its own file beside the save so that a broken one never costs progress:
// the last day whose challenge was won, that day's best stars and the streak of days in a row won up to it. A day
// pays on its first victory only; a missed day ends the streak.
#pragma once

#include <optional>
#include <string>

#include "platform/CalendarDate.h"
#include "platform/Json.h"

struct ChallengeRecord {
  platform::CalendarDate lastWonDay;
  int stars = 1;          // the best of that day's victories
  int streak = 1;         // days in a row won, the last of them lastWonDay
  int longestStreak = 1;  // the longest streak ever won
};

void to_json(platform::Json& json, const ChallengeRecord& record);
void from_json(const platform::Json& json, ChallengeRecord& record);

class ChallengeBook {
 public:
  static constexpr const char* FILE_NAME = "Challenges.json";
  // More days in a row than the calendar holds.
  static constexpr int MOST_DAYS = 3'000'000;

  // None before the first victory.
  std::optional<ChallengeRecord> record;

  static std::string PATH_NAME();

  // No white space; "{}" for none.
  static std::string Write(const std::optional<ChallengeRecord>& record);
  // None for "{}". Throws platform::JsonError for a text that is not JSON or not a record with a real day, one to
  // three stars and streaks of one day or more, the longest at least the current one.
  static std::optional<ChallengeRecord> Parse(const std::string& text);

  // Missing is never won. Malformed is moved aside and logged, the book starts empty; there but unreadable is left
  // as it is and never written, with a notice, the book starting empty.
  void Load(const std::string& path);
  // Logs the error when the file cannot be written; the old file stays as it was.
  void Save(const std::string& path) const;

  bool WonOn(platform::CalendarDate day) const;
  // The best stars of that day's challenge, 0 while it is not won.
  int StarsOn(platform::CalendarDate day) const;
  // The days in a row won, as they stand on `today`: still counting while today's challenge may yet be won, 0 once
  // a day was missed.
  int StreakOn(platform::CalendarDate today) const;
  int LongestStreak() const;

  struct Outcome {
    bool firstWin = false;  // the day's first victory: it pays
    bool changed = false;   // the book must be saved
    int bestStars = 0;      // the day's best, this victory included
  };
  // A victory of `day`'s challenge with `stars`. A day before the last day won (a clock turned back) pays and keeps
  // nothing.
  Outcome RecordVictory(platform::CalendarDate day, int stars);

 private:
  std::string readFault;
};
