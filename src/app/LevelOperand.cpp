/*
 * Reads a level named on the command line and, the other way, writes a level and an army as a
 * share code. Read sends a path to HeadlessBattle and anything else to ShareCode, and RunCode
 * chains Read and CodeOf to print a code and its link. A ShareCodeError from either direction
 * leaves here as an InputError, which Program::Main prints before it exits with 2.
 */
#include "app/LevelOperand.h"

#include <filesystem>
#include <iostream>

#include "app/GameSetup.h"
#include "app/HeadlessBattle.h"
#include "app/InputError.h"
#include "app/ShareLinks.h"
#include "core/LevelText.h"
#include "platform/Excerpt.h"
#include "progression/LevelManager.h"
#include "progression/ShareCode.h"

namespace app {

namespace {

// The link mark is tested first because a link also holds '/' and would otherwise pass for a path.
bool LooksLikeFile(const std::string& operand) {
  if (operand.find(ShareCode::LINK_MARK) != std::string::npos) return false;
  std::error_code failure;
  // The size test comes first because the subtraction is unsigned: for a 4-letter operand, 4 - 5
  // would wrap round.
  const bool ends = operand.size() >= 5 && operand.compare(operand.size() - 5, 5, ".json") == 0;
  // A path that does not exist still counts as a file when it has a '/' or ends in ".json", so a
  // mistyped path is not tried as a code.
  return std::filesystem::exists(operand, failure) || operand.find('/') != std::string::npos || ends;
}

std::vector<std::shared_ptr<TableData>> Story(const content::GameContent& content) {
  std::vector<std::shared_ptr<TableData>> levels;
  for (const std::string& text : content.storyLevels) levels.push_back(LevelText::Parse(text));
  return levels;
}

}  // namespace

LevelOperand LevelOperand::Read(const std::string& operand, const content::GameContent& content) {
  if (LooksLikeFile(operand)) return {HeadlessBattle::ReadLevel(operand), std::nullopt};
  const LevelManager generator;
  try {
    SharedFight fight = ShareCode(Story(content), generator).Read(ShareCode::CodeOf(operand));
    LevelOperand result{std::move(fight.level), std::nullopt};
    // An empty army leaves `army` unset, so callers can tell it from one that was given.
    if (!fight.army.empty()) {
      std::vector<ArmyEntry> army;
      for (const ArmyUnit& unit : fight.army) army.push_back({unit.unitType, unit.column, unit.row});
      result.army = std::move(army);
    }
    return result;
  } catch (const ShareCodeError& error) {
    throw InputError("the code " + platform::Excerpt::Quote(operand) + " is refused: " + error.what());
  }
}

std::string LevelOperand::CodeOf(const TableData& level, const std::vector<ArmyEntry>& army,
                                 const content::GameContent& content, const std::string& levelName) {
  std::vector<ArmyUnit> units;
  for (const ArmyEntry& entry : army) units.push_back({entry.unitType, entry.column, entry.row});
  const LevelManager generator;
  try {
    return ShareCode(Story(content), generator).Write(level, units);
  } catch (const ShareCodeError& error) {
    throw InputError(levelName + ": has no code: " + error.what());
  }
}

int LevelOperand::RunCode(const CommandLine& commandLine) {
  const content::GameContent content = GameSetup::Prepare(commandLine);
  const LevelOperand operand = Read(commandLine.codeLevel, content);
  std::vector<ArmyEntry> army = operand.army.value_or(std::vector<ArmyEntry>{});
  // An army file on the command line replaces the code's own army.
  if (!commandLine.codeArmy.empty()) army = ArmyFile::Load(commandLine.codeArmy);
  const std::string code = CodeOf(*operand.level, army, content, commandLine.codeLevel);
  std::cout << code << "\n" << ShareCode::Link(ShareLinks::DESKTOP_BASE, code) << std::endl;
  return 0;
}

}  // namespace app
