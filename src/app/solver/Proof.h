// The proof shipped with a story level: armies that win it within its red gold.
#pragma once

#include <string>

#include "app/solver/LevelBoard.h"

namespace app::solver {

struct Proof {
  Army army;  // the cheapest winner found
  Army best;  // the winner with the widest margin

  // {"cost", "army", "best"}; throws InputError naming the file and what is wrong.
  static Proof Load(const std::string& path);
  static Proof Parse(const std::string& text, const std::string& path);
  std::string ToText() const;
};

}  // namespace app::solver
