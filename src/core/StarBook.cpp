/*
 * Rates a victory in stars and keeps the best rating of each level in a list that travels to and
 * from a JSON text. Load fills the list, Best reads it and Record changes it in memory alone, so a
 * change reaches the file only through a later Save. Load and Save share readFault, by which a
 * fault met in reading holds back writing.
 */
#include "core/StarBook.h"

#include <algorithm>
#include <exception>

#include "core/ArmyBook.h"
#include "core/FileLimits.h"
#include "core/KeptFile.h"
#include "platform/Files.h"

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"levelId", &LevelStars::levelId},
    platform::Field{"stars", &LevelStars::stars},
};

}  // namespace

void to_json(platform::Json& json, const LevelStars& best) { json = platform::WriteFields(best, kFields); }

void from_json(const platform::Json& json, LevelStars& best) {
  platform::ReadRequiredFields(json, best, kFields);
  if (best.levelId.empty()) throw platform::JsonError("levelId", "must not be empty");
  if (best.stars < 1 || best.stars > StarBook::MOST_STARS)
    throw platform::JsonError(
        "stars", "must be 1 to " + std::to_string(StarBook::MOST_STARS) + ", found " + std::to_string(best.stars));
}

std::string StarBook::PATH_NAME() { return platform::Files::Join(platform::Files::PersistentDataPath(), FILE_NAME); }

int StarBook::Earned(int survivingHealth, int startingHealth) {
  // In wide integers, so that no army's health can overflow the comparison.
  const long long surviving = std::max(survivingHealth, 0);
  // At least 1, since with 0 and 0 the first test would read 0 >= 0 and give three stars; with 1,
  // both tests fail and one star is left.
  const long long starting = std::max(startingHealth, 1);
  // Multiplying instead of dividing keeps the bounds exact: of 100 health, 67 left gives 201 >=
  // 200 and three stars, 66 gives 198 and two, 33 gives 99 and one.
  if (surviving * 3 >= starting * 2) return 3;
  if (surviving * 3 >= starting) return 2;
  return 1;
}

std::string StarBook::Signs(int stars) {
  if (stars <= 0) return std::string();
  std::string signs;
  for (int i = 0; i < MOST_STARS; ++i) signs += i < stars ? "\u2605" : "\u2606";
  return signs;
}

std::string StarBook::Write(const std::vector<LevelStars>& levels) {
  platform::Json json = platform::Json::object();
  json["levels"] = platform::ToJson(levels);
  return platform::WriteJson(json);
}

std::vector<LevelStars> StarBook::Parse(const std::string& text) {
  const platform::Json json = platform::ParseJson(text);
  if (!json.is_object())
    throw platform::JsonError(std::string(), "expected an object, found " + platform::DescribeJsonType(json));
  std::vector<LevelStars> levels;
  platform::ReadRequiredField(json, "levels", levels);
  return levels;
}

void StarBook::Load(const std::string& path) {
  levels.clear();
  // The list is assigned only once Parse has returned, so a text that throws leaves none of its
  // levels behind.
  KeptFile::Load(
      path, FileLimits::STARS,
      {"The star file", "Your stars could not be read", "no stars are shown or kept", "no stars are shown"}, readFault,
      [this] { levels.clear(); }, [this](const std::string& text) { levels = Parse(text); },
      [this, &path] { Save(path); });
}

void StarBook::Save(const std::string& path) const {
  KeptFile::Write(path, Write(levels), "The stars were not kept", readFault);
}

int StarBook::Best(const std::string& levelId) const {
  for (const LevelStars& level : levels)
    if (level.levelId == levelId) return level.stars;
  return 0;
}

bool StarBook::Record(const std::string& levelId, int stars) {
  if (!ArmyBook::IsStoryLevel(levelId)) {
    levels.erase(std::remove_if(levels.begin(), levels.end(),
                                [&](const LevelStars& kept) {
                                  // The level's own entry stays, so that the loop below can still
                                  // compare with its earlier best.
                                  return kept.levelId != levelId && !ArmyBook::IsStoryLevel(kept.levelId);
                                }),
                 levels.end());
  }
  for (LevelStars& kept : levels) {
    if (kept.levelId != levelId) continue;
    if (stars <= kept.stars) return false;
    kept.stars = stars;
    return true;
  }
  // The stars must be 1 to 3, as Earned gives them, because from_json refuses other values when
  // the file is read again.
  levels.push_back({levelId, stars});
  return true;
}
