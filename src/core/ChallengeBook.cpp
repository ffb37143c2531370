/*
 * Holds at most one record, that of the last day won, and derives every answer about stars and
 * streaks from it and the day the caller passes in. RecordVictory changes the record in memory
 * only; its outcome tells the caller whether to pay and whether to Save. Parse checks the ranges
 * that the streak arithmetic relies on, and Load and Save share readFault through KeptFile.
 */
#include "core/ChallengeBook.h"

#include <algorithm>
#include <exception>

#include "core/FileLimits.h"
#include "core/KeptFile.h"
#include "core/StarBook.h"
#include "platform/Excerpt.h"
#include "platform/Files.h"

namespace {

// Both bounds are inclusive.
void CheckRange(const char* key, int value, int low, int high) {
  if (value < low || value > high)
    throw platform::JsonError(
        key, "must be " + std::to_string(low) + " to " + std::to_string(high) + ", found " + std::to_string(value));
}

}  // namespace

void to_json(platform::Json& json, const ChallengeRecord& record) {
  json = platform::Json::object();
  json["lastWonDay"] = record.lastWonDay.ToString();
  json["stars"] = record.stars;
  json["streak"] = record.streak;
  json["longestStreak"] = record.longestStreak;
}

void from_json(const platform::Json& json, ChallengeRecord& record) {
  if (!json.is_object())
    throw platform::JsonError(std::string(), "expected an object, found " + platform::DescribeJsonType(json));
  std::string day;
  platform::ReadRequiredField(json, "lastWonDay", day);
  const std::optional<platform::CalendarDate> parsed = platform::CalendarDate::Parse(day);
  if (!parsed)
    throw platform::JsonError("lastWonDay", "must be a day written YYYY-MM-DD, found " + platform::Excerpt::Quote(day));
  record.lastWonDay = *parsed;
  platform::ReadRequiredField(json, "stars", record.stars);
  platform::ReadRequiredField(json, "streak", record.streak);
  platform::ReadRequiredField(json, "longestStreak", record.longestStreak);
  CheckRange("stars", record.stars, 1, StarBook::MOST_STARS);
  CheckRange("streak", record.streak, 1, ChallengeBook::MOST_DAYS);
  // The current streak is the lower bound, so it must have been checked first: a streak of 4 with
  // a longest of 3 is refused.
  CheckRange("longestStreak", record.longestStreak, record.streak, ChallengeBook::MOST_DAYS);
}

std::string ChallengeBook::PATH_NAME() {
  return platform::Files::Join(platform::Files::PersistentDataPath(), FILE_NAME);
}

std::string ChallengeBook::Write(const std::optional<ChallengeRecord>& record) {
  return platform::WriteJson(record ? platform::ToJson(*record) : platform::Json::object());
}

std::optional<ChallengeRecord> ChallengeBook::Parse(const std::string& text) {
  const platform::Json json = platform::ParseJson(text);
  // Write gives an empty object for no record, so this is a valid book without a victory. An
  // object with only some of the fields goes on to from_json and throws.
  if (json.is_object() && json.empty()) return std::nullopt;
  // Filled locally, because from_json assigns fields before it checks their ranges; a throw leaves
  // the book's own record alone.
  ChallengeRecord record;
  from_json(json, record);
  return record;
}

void ChallengeBook::Load(const std::string& path) {
  record.reset();
  KeptFile::Load(
      path, FileLimits::CHALLENGES,
      {"The challenge file", "Your daily challenges could not be read", "no challenge is kept",
       "the challenges start again with no day won"},
      readFault, [this] { record.reset(); }, [this](const std::string& text) { record = Parse(text); },
      [this, &path] { Save(path); });
}

void ChallengeBook::Save(const std::string& path) const {
  KeptFile::Write(path, Write(record), "The daily challenge was not kept", readFault);
}

bool ChallengeBook::WonOn(platform::CalendarDate day) const { return record && record->lastWonDay == day; }

int ChallengeBook::StarsOn(platform::CalendarDate day) const { return WonOn(day) ? record->stars : 0; }

int ChallengeBook::StreakOn(platform::CalendarDate today) const {
  // A streak last extended yesterday still counts, since today can yet be won. With the last win
  // on the 10th it shows on the 10th and 11th and is 0 from the 12th. The stored streak is not
  // reset here; the next victory does that.
  if (!record || (record->lastWonDay != today && record->lastWonDay.AddDays(1) != today)) return 0;
  return record->streak;
}

int ChallengeBook::LongestStreak() const { return record ? record->longestStreak : 0; }

ChallengeBook::Outcome ChallengeBook::RecordVictory(platform::CalendarDate day, int stars) {
  // Clamping keeps the stored stars within the range that from_json accepts, so a saved record can
  // be loaded again.
  stars = std::clamp(stars, 1, StarBook::MOST_STARS);
  if (record && day < record->lastWonDay) return {false, false, stars};
  // Another win on the same day can only raise the stars and never touches the streak. With 2
  // stars kept, a 3 is stored and reported as changed, while a 1 leaves 2 and needs no save.
  if (WonOn(day)) {
    const bool better = stars > record->stars;
    record->stars = std::max(record->stars, stars);
    return {false, better, record->stars};
  }
  const bool continues = record && record->lastWonDay.AddDays(1) == day;
  ChallengeRecord won;
  won.lastWonDay = day;
  won.stars = stars;
  // With a streak of 3 and a longest of 5 on the 10th, a win on the 11th gives 4 and 5; a win on
  // the 12th instead gives 1 and 5. The cap keeps the streak loadable.
  won.streak = continues ? std::min(record->streak + 1, MOST_DAYS) : 1;
  won.longestStreak = std::max(won.streak, record ? record->longestStreak : 1);
  record = won;
  return {true, true, stars};
}
