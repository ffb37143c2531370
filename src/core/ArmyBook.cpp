/*
 * Keeps the remembered armies as a list and turns it into JSON text and back. Record and Find work
 * on the list in memory only, so a recorded army reaches the disk when Save is called. Load and
 * Save leave the file handling to KeptFile and pass it the same readFault, which carries a fault
 * from a load over to later writes.
 */
#include "core/ArmyBook.h"

#include <algorithm>
#include <exception>

#include "core/FileLimits.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "platform/Files.h"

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
  // Parse throws before the assignment takes place, so a malformed text never leaves half a list
  // in the book.
  KeptFile::Load(
      path, FileLimits::ARMIES,
      {"The army file", "Your last armies could not be read", "no last armies are offered or kept",
       "no last armies are offered"},
      readFault, [this] { armies.clear(); }, [this](const std::string& text) { armies = Parse(text); },
      [this, &path] { Save(path); });
}

void ArmyBook::Save(const std::string& path) const {
  KeptFile::Write(path, Write(armies), "The last army was not kept", readFault);
}

// Should a file list a level twice, the first entry counts, here and in Record. The pointer leads
// into the vector, so a later Record or Load may invalidate it.
const LevelArmy* ArmyBook::Find(const std::string& levelId) const {
  for (const LevelArmy& army : armies)
    if (army.levelId == levelId) return &army;
  return nullptr;
}

void ArmyBook::Record(LevelArmy army) {
  if (!IsStoryLevel(army.levelId)) {
    // Story armies and an earlier army of this same level stay. With a story level A and a random
    // R1 kept, recording R2 drops R1 and appends R2, while recording R1 again replaces it in
    // place.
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
