// `elvenguard solve`: searches one level and prints the best and the cheapest winning army.
#pragma once

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "app/solver/ArmySearch.h"

namespace app::solver {

class SolveCommand {
 public:
  // The exit code for a level that no army fits at all: there is nothing to search.
  static constexpr int NOTHING_FITS = 3;

  // Exit code 0 when a winning army was found, 1 when none, NOTHING_FITS when no army can be bought.
  static int Run(const CommandLine& commandLine);
  // "won, allies' health left 63%, battle 21.4 s, 275 of 300 red gold"
  static std::string Describe(const Verdict& verdict, int budget);
  static void Print(std::ostream& out, const char* label, const Found& found, int budget);
};

}  // namespace app::solver
