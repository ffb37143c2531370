#include "core/GameDataSaveSubject.h"

#include "core/GameDataResetSubject.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "core/SaveText.h"

namespace VoGameData::Subjects {

void GameDataSaveSubject::NotifyObservers() {
  const std::string path = GameDataStatics::PATH_NAME();
  // The old file is replaced only once the new text is safely on disk, and one that could not be read never is.
  if (GameDataStatics::GAME_DATA)
    KeptFile::Write(path, SaveText::Write(*GameDataStatics::GAME_DATA), "Could not save the progress",
                    GameDataStatics::READ_FAULT);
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
