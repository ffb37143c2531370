#include "core/GameDataSaveSubject.h"

#include "core/GameDataResetSubject.h"
#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace VoGameData::Subjects {

void GameDataSaveSubject::NotifyObservers() {
  const std::string path = GameDataStatics::PATH_NAME();
  if (GameDataStatics::GAME_DATA && GameDataStatics::READ_FAULT.empty()) {
    // The old file is replaced only once the new text is safely on disk.
    try {
      platform::Files::WriteAllText(path, SaveText::Write(*GameDataStatics::GAME_DATA));
    } catch (const platform::FileError& error) {
      platform::Log::Error(std::string("Could not save the progress: ") + error.what());
    }
  }
  onSaveData(GetScene()).Notify();
}

void GameDataSaveSubject::OnResetData() { NotifyObservers(); }

void GameDataSaveSubject::OnEnable() {
  GameDataResetSubject::onResetData(GetScene()).Join({this, &Interfaces::IResetData::OnResetData});
}

void GameDataSaveSubject::OnDisable() {
  GameDataResetSubject::onResetData(GetScene()).Leave({this, &Interfaces::IResetData::OnResetData});
}

}  // namespace VoGameData::Subjects
