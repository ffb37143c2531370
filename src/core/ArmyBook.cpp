/*
 * Keeps one army per level in a vector and moves that vector to and from a JSON text file. Load
 * passes the file's text through Parse, Save writes what Write returns, and Record and Find work
 * on the vector in between. Record touches memory alone, so a Save must follow for the army to
 * outlast the run.
 */
#include "core/ArmyBook.h"

#include <algorithm>
#include <exception>

#include "core/BrokenFile.h"
#include "core/GameDataStatics.h"
#include "platform/Files.h"
#include "platform/Log.h"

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
    // The assignment happens after Parse has returned, so a text that fails halfway leaves no
    // partial list.
    armies = Parse(platform::Files::ReadAllText(path));
    return;
  } catch (const std::exception& error) {
    armies.clear();
    BrokenFile::SetAside(path, "The army file", error.what(), "no last armies are offered");
  }
}

void ArmyBook::Save(const std::string& path) const {
  try {
    platform::Files::WriteAllText(path, Write(armies));
  } catch (const platform::FileError& error) {
    platform::Log::Error(std::string("The last army was not kept: ") + error.what());
  }
}

// The pointer leads into the vector, so a later Record or Load can leave it dangling.
const LevelArmy* ArmyBook::Find(const std::string& levelId) const {
  for (const LevelArmy& army : armies)
    if (army.levelId == levelId) return &army;
  return nullptr;
}

void ArmyBook::Record(LevelArmy army) {
  if (!IsStoryLevel(army.levelId)) {
    // Story armies stay. With random level A kept, recording B erases A, while recording A again
    // keeps it for the loop below to replace.
    armies.erase(std::remove_if(armies.begin(), armies.end(),
                                [&](const LevelArmy& kept) {
                                  return kept.levelId != army.levelId && !IsStoryLevel(kept.levelId);
                                }),
                 armies.end());
  }
  for (LevelArmy& kept : armies) {
    if (kept.levelId == army.levelId) {
      // Replacing in place keeps the order of first recording.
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
