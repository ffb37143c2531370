#include "core/ArmyBook.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "core/GameDataStatics.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

std::string ArmyBook::PATH_NAME() { return platform::Files::Join(platform::Files::PersistentDataPath(), FILE_NAME); }

std::string ArmyBook::Write(const std::vector<LevelArmy>& armies) {
  platform::Json json = platform::Json::object();
  json["armies"] = platform::ToJson(armies);
  return platform::WriteJson(json);
}

std::vector<LevelArmy> ArmyBook::Parse(const std::string& text) {
  const platform::Json json = platform::ParseJson(text);
  if (!json.is_object())
    throw platform::JsonError(std::string(), "expected an object, found " + platform::DescribeJsonType(json));
  std::vector<LevelArmy> armies;
  platform::ReadRequiredField(json, "armies", armies);
  return armies;
}

void ArmyBook::Load(const std::string& path) {
  armies.clear();
  if (!platform::Files::Exists(path)) return;
  try {
    armies = Parse(platform::Files::ReadAllText(path));
    return;
  } catch (const std::exception& error) {
    armies.clear();
    const std::string base = path + ".broken-" + UtcTimestamp();
    std::string aside = base;
    for (int n = 2; platform::Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    try {
      platform::Files::Move(path, aside);
      platform::Log::Error("The army file " + path + " cannot be used (" + error.what() + "); it was moved to " +
                           aside + " and no last armies are offered");
    } catch (const platform::FileError& moveError) {
      platform::Log::Error("The army file " + path + " cannot be used (" + error.what() +
                           ") and could not be moved aside: " + moveError.what());
    }
  }
}

void ArmyBook::Save(const std::string& path) const {
  try {
    platform::Files::WriteAllText(path, Write(armies));
  } catch (const platform::FileError& error) {
    platform::Log::Error(std::string("The last army was not kept: ") + error.what());
  }
}

const LevelArmy* ArmyBook::Find(const std::string& levelId) const {
  for (const LevelArmy& army : armies)
    if (army.levelId == levelId) return &army;
  return nullptr;
}

void ArmyBook::Record(LevelArmy army) {
  if (!IsStoryLevel(army.levelId)) {
    armies.erase(std::remove_if(armies.begin(), armies.end(),
                                [&](const LevelArmy& kept) {
                                  return kept.levelId != army.levelId && !IsStoryLevel(kept.levelId);
                                }),
                 armies.end());
  }
  for (LevelArmy& kept : armies) {
    if (kept.levelId == army.levelId) {
      kept = std::move(army);
      return;
    }
  }
  armies.push_back(std::move(army));
}

bool ArmyBook::IsStoryLevel(const std::string& levelId) {
  const auto& ids = VoGameData::GameDataStatics::LEVEL_IDS;
  return std::find(ids.begin(), ids.end(), levelId) != ids.end();
}
