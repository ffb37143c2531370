#include "core/GameDataController.h"

#include <exception>

#include "core/BrokenFile.h"
#include "core/FileLimits.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace VoGameData {

void GameDataController::OnCreate() {
  loadSubject = GetComponent<Subjects::GameDataLoadSubject>();
  saveSubject = GetComponent<Subjects::GameDataSaveSubject>();
  resetSubject = GetComponent<Subjects::GameDataResetSubject>();

  const bool faultKnown = !GameDataStatics::READ_FAULT.empty();
  const bool copiedAside = SetAsideUnreadableSave();
  if (GameDataStatics::READ_FAULT.empty()) {
    // A broken save behind a link was copied aside and is still there: the new game is written over it.
    if (copiedAside || !platform::Files::Exists(GameDataStatics::PATH_NAME())) resetSubject->NotifyObservers();
  } else if (!faultKnown || !GameDataStatics::GAME_DATA) {
    // A save that could not be read is not replaced by a new game: the reset stays in memory. A scene built anew
    // later in the run goes on with what was played so far.
    resetSubject->NotifyObservers();
  }
  loadSubject->NotifyObservers();
}

void GameDataController::SaveGameData() { saveSubject->NotifyObservers(); }

void GameDataController::ResetGameData() { resetSubject->NotifyObservers(); }

std::string GameDataController::ReadFault(const std::string& path) {
  return KeptFile::Read(path, FileLimits::SAVE).fault;
}

bool GameDataController::SetAsideUnreadableSave() {
  const std::string path = GameDataStatics::PATH_NAME();
  if (!GameDataStatics::READ_FAULT.empty()) return false;
  const KeptFile::Reading reading = KeptFile::Read(path, FileLimits::SAVE);
  if (!reading.fault.empty()) {
    GameDataStatics::READ_FAULT = reading.fault;
    platform::Log::Error("The save file " + path + " cannot be read (" + reading.fault +
                         "); it is left as it is and nothing is saved until the game starts again");
    return false;
  }
  if (!reading.found) return false;
  try {
    SaveText::Parse(reading.text);
    return false;
  } catch (const std::exception& error) {
    std::string stuck;
    std::string told;
    const BrokenFile::Outcome outcome =
        BrokenFile::SetAside(path, reading.text, "The save file", error.what(), "a new game begins", stuck, &told);
    if (outcome == BrokenFile::Outcome::STUCK)
      GameDataStatics::READ_FAULT = stuck;
    else
      GameDataStatics::SET_ASIDE = told;
    return outcome == BrokenFile::Outcome::COPIED;
  }
}

void GameDataController::VisitReferences(platform::RefVisitor& visit) {
  visit(levelManager)(loadSubject)(saveSubject)(resetSubject);
}

}  // namespace VoGameData
