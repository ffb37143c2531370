// A level named on the command line: a level text's file, or a share code (or a link holding one) with the army it
// may hold.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ArmyFile.h"
#include "app/CommandLine.h"
#include "content/GameContent.h"
#include "core/TableData.h"

namespace app {

struct LevelOperand {
  std::shared_ptr<TableData> level;
  // The code's army; none for a level file or a code without one.
  std::optional<std::vector<ArmyEntry>> army;

  // A code in a link (it holds "#c="); else a file when `operand` names one or looks like a path (a '/', or ending
  // ".json"); else a code. Throws
  // InputError naming the file or the code and what is wrong.
  static LevelOperand Read(const std::string& operand, const content::GameContent& content);
  // The code of a level and an army, as the end panel's Share writes it; throws InputError naming `levelName`.
  static std::string CodeOf(const TableData& level, const std::vector<ArmyEntry>& army,
                            const content::GameContent& content, const std::string& levelName);
  // The command that prints it: `code LEVEL [ARMY.json]`.
  static int RunCode(const CommandLine& commandLine);
};

}  // namespace app
