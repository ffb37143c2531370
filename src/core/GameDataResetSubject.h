// Makes the default progress of a new game and tells the reset-data observers.
#pragma once

#include "core/GameDataDelegates.h"
#include "core/Subject.h"
#include "platform/Scene.h"

namespace VoGameData::Subjects {

class GameDataResetSubject final : public Subject {
 public:
  static Channel<Delegates::OnResetData>& onResetData(platform::Scene& scene) {
    return scene.System<Channel<Delegates::OnResetData>>();
  }

  void NotifyObservers() override;
  // The default progress, without telling anybody.
  void ResetGameData();
};

}  // namespace VoGameData::Subjects
