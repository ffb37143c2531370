/*
 * Reads the recipe book from JSON, checks it and turns it into plans that build armies. Load hands
 * the file's text to Parse, whose helpers throw a JsonError naming the field at fault; each
 * enclosing list adds its index and name on the way up, and Parse turns the result into an
 * InputError with the path in front. Plans hands out pointers into `recipes`, so the book must
 * outlive its plans, and its recipes must not be added to or moved meanwhile.
 */
#include "app/solver/RecipeBook.h"

#include "app/InputError.h"
#include "app/solver/RowOrder.h"
#include "core/FileLimits.h"
#include "core/UnitKinds.h"
#include "platform/FileError.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace app::solver {

namespace {

using platform::Json;
using platform::JsonError;

void RequireObject(const Json& json) {
  if (!json.is_object()) throw JsonError("", "expected an object, found " + platform::DescribeJsonType(json));
}

UnitTypes KindNamed(const std::string& name) {
  for (const UnitKind& kind : kUnitKinds)
    if (name == kind.upperName) return kind.type;
  throw JsonError("kind", "must be ARCHER, INFANTRY, PIKEMAN or CAVALRY, not \"" + name + "\"");
}

RecipePart ReadPart(const Json& json) {
  RequireObject(json);
  RecipePart part;
  std::string kind;
  platform::ReadRequiredField(json, "kind", kind);
  part.kind = KindNamed(kind);
  platform::ReadRequiredField(json, "share", part.share);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(part.share > 0.0f && part.share <= 1.0f)) throw JsonError("share", "must be above 0 and at most 1");
  platform::ReadRequiredField(json, "column", part.column);
  if (part.column < 0) throw JsonError("column", "must be 0 (the front column) or more");
  return part;
}

Recipe ReadRecipe(const Json& json) {
  RequireObject(json);
  Recipe recipe;
  platform::ReadRequiredField(json, "name", recipe.name);
  if (recipe.name.empty()) throw JsonError("name", "must not be empty");
  if (!json.contains("parts")) throw JsonError("parts", "missing");
  const Json& parts = json.at("parts");
  if (!parts.is_array() || parts.empty())
    throw JsonError("parts", "expected a list of at least one part, found " + platform::DescribeJsonType(parts));
  float shares = 0.0f;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    try {
      recipe.parts.push_back(ReadPart(parts[i]));
    } catch (const JsonError& error) {
      throw error.AtIndex(i).InField("parts");
    }
    shares += recipe.parts.back().share;
  }
  // The slack admits shares meant to add up to 1 whose float sum lands slightly above it.
  if (shares > 1.0001f) throw JsonError("parts", "the shares add up to more than all the red gold");
  return recipe;
}

}  // namespace

std::vector<Army> RecipePlan::Armies(const LevelBoard& board) const {
  // A plan without seeds still gives one army, so the list is not empty in either case.
  if (shuffleSeeds.empty()) return {recipe->Build(board, RowOrder::MiddleOut(board.rows))};
  std::vector<Army> armies;
  for (const std::uint64_t seed : shuffleSeeds)
    armies.push_back(recipe->Build(board, RowOrder::Shuffled(board.rows, seed)));
  return armies;
}

std::string RecipeBook::PathIn(const std::string& assetsFolder) {
  return platform::Files::Join(platform::Files::Join(assetsFolder, "levels"), "recipes.json");
}

RecipeBook RecipeBook::Parse(const std::string& text, const std::string& path) {
  RecipeBook book;
  try {
    const Json json = platform::ParseJson(text);
    RequireObject(json);
    std::vector<int32_t> seeds;
    platform::ReadRequiredField(json, "shuffleSeeds", seeds);
    // Without seeds the shuffled plans would fall back to the middle-out rows, since Armies takes
    // an empty list to mean just that.
    if (seeds.empty()) throw JsonError("shuffleSeeds", "must hold at least one seed");
    for (const int32_t seed : seeds) {
      // Checked before the cast, which would turn -1 into 18446744073709551615.
      if (seed < 0) throw JsonError("shuffleSeeds", "seeds must be 0 or more");
      book.shuffleSeeds.push_back(static_cast<std::uint64_t>(seed));
    }
    if (!json.contains("recipes")) throw JsonError("recipes", "missing");
    const Json& recipes = json.at("recipes");
    if (!recipes.is_array() || recipes.empty())
      throw JsonError("recipes",
                      "expected a list of at least one recipe, found " + platform::DescribeJsonType(recipes));
    for (std::size_t i = 0; i < recipes.size(); ++i) {
      try {
        book.recipes.push_back(ReadRecipe(recipes[i]));
        // Compares the new recipe with those before it; the bound j + 1 leaves out the recipe
        // itself. Inside the try, so that a repeated name is reported at the later recipe's index.
        for (std::size_t j = 0; j + 1 < book.recipes.size(); ++j)
          if (book.recipes[j].name == book.recipes.back().name)
            throw JsonError("name", "\"" + book.recipes.back().name + "\" names an earlier recipe too");
      } catch (const JsonError& error) {
        throw error.AtIndex(i).InField("recipes");
      }
    }
  } catch (const JsonError& error) {
    throw InputError(path + ": " + error.what());
  }
  return book;
}

RecipeBook RecipeBook::Load(const std::string& path) {
  try {
    // Only a failure to read is converted here, as Parse puts the path into its own errors.
    return Parse(platform::Files::ReadAllText(path, FileLimits::RECIPES), path);
  } catch (const platform::FileError& error) {
    throw InputError(error.what());
  }
}

std::vector<RecipePlan> RecipeBook::Plans() const {
  std::vector<RecipePlan> plans;
  for (const Recipe& recipe : recipes) {
    // The recipe at index r gets the plans 2r, unshuffled, and 2r + 1, shuffled.
    plans.push_back({recipe.name, &recipe, {}});
    plans.push_back({recipe.name + ", rows shuffled", &recipe, shuffleSeeds});
  }
  return plans;
}

}  // namespace app::solver
