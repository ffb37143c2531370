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

  // Why the save file at `path` cannot be read (a folder, pipe or device in its place, no permission, an
  // input/output error, more than its size limit), naming the file; empty when it is absent or was read, whether or
  // not its text is a valid save.
  static std::string ReadFault(const std::string& path);

 private:
  // A save whose text is malformed is kept beside the new one instead of being overwritten (true when it was
  // copied from behind a link, which still leads to it); one that cannot be read at all, or set aside, is left where
  // it is, and the run plays on without saving.
  static bool SetAsideUnreadableSave();
};

}  // namespace VoGameData
