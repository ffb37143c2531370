// The suite of enemy-blind recipes (assets/levels/recipes.json) and the plans the report counts: each recipe on its
// own rows, and each on rows shuffled by every seed of the book.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/solver/Recipe.h"

namespace app::solver {

// A plan wins a level when every one of its armies wins it: one army on the recipe's rows, or one per seed.
struct RecipePlan {
  std::string name;  // the recipe's, with ", rows shuffled" when it is
  const Recipe* recipe = nullptr;
  std::vector<std::uint64_t> shuffleSeeds;  // empty: the rows from the middle outward

  std::vector<Army> Armies(const LevelBoard& board) const;
};

class RecipeBook {
 public:
  std::vector<Recipe> recipes;
  std::vector<std::uint64_t> shuffleSeeds;

  // Where the book lies in an assets folder.
  static std::string PathIn(const std::string& assetsFolder);
  // Throws InputError naming the file and the entry at fault.
  static RecipeBook Load(const std::string& path);
  static RecipeBook Parse(const std::string& text, const std::string& path);
  // Each recipe unshuffled, then shuffled; the plans point into this book.
  std::vector<RecipePlan> Plans() const;
};

}  // namespace app::solver
