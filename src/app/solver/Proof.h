// The proof shipped with a story level: an army that wins it within its red gold, and the seeds it wins on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/solver/LevelBoard.h"

namespace app::solver {

struct Proof {
  Army army;  // the cheapest winner found
  Army best;  // the winner with the widest margin
  std::vector<std::uint64_t> seeds;

  // {"cost", "seeds", "army", "best"}; throws InputError naming the file and what is wrong.
  static Proof Load(const std::string& path);
  static Proof Parse(const std::string& text, const std::string& path);
  std::string ToText() const;
};

}  // namespace app::solver
