// `elvenguard validate-levels`: re-fights every story level's proof (or finds new proofs with --search) and prints
// the designer's report.
#pragma once

#include "app/CommandLine.h"

namespace app::solver {

class ValidateLevelsCommand {
 public:
  static constexpr int RANDOM_LEVELS = 24;  // random levels solved by --search unless told otherwise

  // Exit code 0 when every level has a proof that still wins (and, asked for, every gate holds), 1 otherwise.
  static int Run(const CommandLine& commandLine);
};

}  // namespace app::solver
