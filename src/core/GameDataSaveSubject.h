// Writes the one progress record to the save file; saves again whenever the progress is reset.
#pragma once

#include "core/GameDataDelegates.h"
#include "core/IResetData.h"
#include "core/Subject.h"
#include "platform/Scene.h"

namespace VoGameData::Subjects {

class GameDataSaveSubject final : public Subject, public Interfaces::IResetData {
 public:
  static Channel<Delegates::OnSaveData>& onSaveData(platform::Scene& scene) {
    return scene.System<Channel<Delegates::OnSaveData>>();
  }

  void NotifyObservers() override;
  void OnResetData() override;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace VoGameData::Subjects
