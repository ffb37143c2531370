#include "core/GameDataController.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "core/BrokenFile.h"
#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace VoGameData {

namespace {

// Nothing there, or a link to where nothing is yet: the first save makes it.
bool NoSaveYet(const std::string& path) {
  std::error_code error;
  return !platform::Files::AnythingAt(path) || (!std::filesystem::exists(path, error) && !error);
}

}  // namespace

void GameDataController::OnCreate() {
  loadSubject = GetComponent<Subjects::GameDataLoadSubject>();
  saveSubject = GetComponent<Subjects::GameDataSaveSubject>();
  resetSubject = GetComponent<Subjects::GameDataResetSubject>();

  const bool faultKnown = !GameDataStatics::READ_FAULT.empty();
  SetAsideUnreadableSave();
  if (GameDataStatics::READ_FAULT.empty()) {
    if (!platform::Files::Exists(GameDataStatics::PATH_NAME())) resetSubject->NotifyObservers();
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
  if (NoSaveYet(path)) return {};
  try {
    platform::Files::ReadAllText(path);
    return {};
  } catch (const platform::FileError& error) {
    return error.what();
  }
}

void GameDataController::SetAsideUnreadableSave() {
  const std::string path = GameDataStatics::PATH_NAME();
  if (!GameDataStatics::READ_FAULT.empty()) return;
  if (NoSaveYet(path)) return;
  std::string text;
  try {
    text = platform::Files::ReadAllText(path);
  } catch (const platform::FileError& error) {
    GameDataStatics::READ_FAULT = error.what();
    platform::Log::Error("The save file " + path + " cannot be read (" + error.what() +
                         "); it is left as it is and nothing is saved until the game starts again");
    return;
  }
  try {
    SaveText::Parse(text);
    return;
  } catch (const std::exception& error) {
    GameDataStatics::SET_ASIDE = BrokenFile::SetAside(path, "The save file", error.what(), "a new game begins");
  }
}

void GameDataController::VisitReferences(platform::RefVisitor& visit) {
  visit(levelManager)(loadSubject)(saveSubject)(resetSubject);
}

}  // namespace VoGameData
