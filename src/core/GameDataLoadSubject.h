// Reads the save file into the one progress record and hands it to the load-data observers.
#pragma once

#include "core/GameDataDelegates.h"
#include "core/Subject.h"
#include "platform/Scene.h"

namespace VoGameData::Subjects {

class GameDataLoadSubject final : public Subject {
 public:
  static Channel<Delegates::OnLoadData>& onLoadData(platform::Scene& scene) {
    return scene.System<Channel<Delegates::OnLoadData>>();
  }

  void NotifyObservers() override;
};

}  // namespace VoGameData::Subjects
