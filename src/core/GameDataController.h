// Makes sure at start that a save file exists, then loads it and announces the progress.
#pragma once

#include "core/GameDataLoadSubject.h"
#include "core/GameDataResetSubject.h"
#include "core/GameDataSaveSubject.h"
#include "platform/Component.h"

class LevelManager;

namespace VoGameData {

class GameDataController final : public platform::Component {
 public:
  platform::Ref<LevelManager> levelManager;
  platform::Ref<Subjects::GameDataLoadSubject> loadSubject;
  platform::Ref<Subjects::GameDataSaveSubject> saveSubject;
  platform::Ref<Subjects::GameDataResetSubject> resetSubject;

  // The observers of the load-data channel and the save subject must have joined before this runs.
  void OnCreate() override;
  void SaveGameData();
  void ResetGameData();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  // A save that cannot be read is kept beside the new one instead of being overwritten.
  static void SetAsideUnreadableSave();
};

}  // namespace VoGameData
