// Today's challenge: a random level made from the day's date in UTC, so every player meets the same board that day
// on every platform. It opens with the win of a story level, pays its blue gold on the day's first victory only,
// and keeps the day's stars and the streak of days won in a row in Challenges.json (ChallengeBook).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ChallengeBook.h"
#include "core/TableData.h"
#include "platform/CalendarDate.h"
#include "platform/Component.h"

class LevelManager;

class DailyChallenge final : public platform::Component {
 public:
  // The story level, from 1, whose win opens the challenge: by then a player knows how a battle goes.
  static constexpr int OPENED_BY_LEVEL = 3;

  platform::Ref<LevelManager> levelManager;
  ChallengeBook book;

  // Reads the book.
  void OnCreate() override;

  bool IsOpen() const;
  // That day's level, the same board wherever and whenever it is made; the shared random draws stay as they were.
  std::shared_ptr<TableData> LevelOf(platform::CalendarDate day) const;
  // A fingerprint of a board's level text, 16 hexadecimal digits, to tell one day's board from another's.
  static std::string Digest(const TableData& level);
  // The day of a challenge's level; none for any other level.
  static std::optional<platform::CalendarDate> DayOf(const std::string& levelId);
  // Keeps a victory over the challenge of that level with its stars, in the book and its file.
  ChallengeBook::Outcome RecordVictory(const std::string& levelId, int stars);
  // What the menu says under the challenge's button on `today`.
  std::string StatusLine(platform::CalendarDate today) const;

  void VisitReferences(platform::RefVisitor& visit) override { visit(levelManager); }
};
