#include "core/GameDataController.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/LevelManager.h"

namespace VoGameData {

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

void GameDataController::OnCreate() {
  loadSubject = GetComponent<Subjects::GameDataLoadSubject>();
  saveSubject = GetComponent<Subjects::GameDataSaveSubject>();
  resetSubject = GetComponent<Subjects::GameDataResetSubject>();

  SetAsideUnreadableSave();
  if (!platform::Files::Exists(GameDataStatics::PATH_NAME())) resetSubject->NotifyObservers();
  loadSubject->NotifyObservers();
}

void GameDataController::SaveGameData() { saveSubject->NotifyObservers(); }

void GameDataController::ResetGameData() { resetSubject->NotifyObservers(); }

void GameDataController::SetAsideUnreadableSave() {
  const std::string path = GameDataStatics::PATH_NAME();
  if (!platform::Files::Exists(path)) return;
  try {
    SaveText::Parse(platform::Files::ReadAllText(path));
    return;
  } catch (const std::exception& error) {
    const std::string base = path + ".broken-" + UtcTimestamp();
    std::string aside = base;
    for (int n = 2; platform::Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    try {
      platform::Files::Move(path, aside);
      platform::Log::Error("The save file " + path + " cannot be used (" + error.what() + "); it was moved to " + aside +
                           " and a new game begins");
    } catch (const platform::FileError& moveError) {
      // Never overwrite what we could not move away: play on without a record on disk.
      platform::Log::Error("The save file " + path + " cannot be used (" + error.what() +
                           ") and could not be moved aside: " + moveError.what());
    }
  }
}

void GameDataController::VisitReferences(platform::RefVisitor& visit) {
  visit(levelManager)(loadSubject)(saveSubject)(resetSubject);
}

}  // namespace VoGameData
