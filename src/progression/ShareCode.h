// A fight written as a short code a person can type or send as a link: the level in front of the player (a story
// level by its number, or a random level's board whole) and, after a victory, the winning army by kind and tile.
// Letters and digits without look-alikes; two check characters catch any one mistyped character and any two
// neighbours swapped.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ArmyUnit.h"
#include "core/TableData.h"

class LevelManager;

// Why a code was refused, in words for the player.
class ShareCodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SharedFight {
  // A level of its own, never one of the level list: winning it marks nothing complete.
  std::shared_ptr<TableData> level;
  // The story level's number from 1, or 0 for a random level's board.
  int storyLevel = 0;
  // Empty when the code holds no army.
  std::vector<ArmyUnit> army;
};

class ShareCode {
 public:
  // Every code starts with its version and ends with its two check characters, whatever later versions change
  // in between, so that a newer code is told apart from a mistyped one.
  static constexpr int VERSION = 1;
  static constexpr std::size_t MAX_LENGTH = 79;
  // The 32 characters of a code: digits and capitals without I, L, O and U.
  static constexpr const char* ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  // What a link puts before the code in the page's address.
  static constexpr const char* LINK_MARK = "#c=";
  // A shared level's identifier is this and its code.
  static constexpr const char* SHARED_LEVEL_PREFIX = "shared-";

  // The story levels in their order; random boards are shaped and priced as `generator` makes them.
  ShareCode(std::vector<std::shared_ptr<TableData>> storyLevels, const LevelManager& generator);

  // Throws ShareCodeError when the level is neither a story level nor a random level's board, or the army does
  // not stand on free ally tiles of it.
  std::string Write(const TableData& level, const std::vector<ArmyUnit>& army) const;
  // Case, spaces and hyphens do not matter, and O, I and L read as 0, 1 and 1. Throws ShareCodeError naming what
  // is wrong; nothing else changes.
  SharedFight Read(const std::string& code) const;

  // The code of `body`, the characters before the check: the body with its two check characters after it. Throws
  // ShareCodeError for a character that is not one of ALPHABET.
  static std::string Seal(const std::string& body);

  // Whether the level came from a code: a shared fight, which pays and keeps nothing.
  static bool IsShared(const TableData& level);

  // `base` (a page's address, anything after a '#' dropped) with the code after LINK_MARK.
  static std::string Link(const std::string& base, const std::string& code);
  // The code in a link or a page's fragment ("#c=CODE"), or the text itself when it holds no LINK_MARK.
  static std::string CodeOf(const std::string& linkOrCode);

 private:
  int StoryNumberOf(const TableData& level) const;
  bool IsRandomBoard(const TableData& level) const;

  std::vector<std::shared_ptr<TableData>> storyLevels;
  const LevelManager& generator;
};
