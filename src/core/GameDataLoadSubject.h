// Reads the save file into the one progress record and hands it to the load-data observers.
#pragma once

#include "core/GameDataDelegates.h"
#include "core/Subject.h"

namespace VoGameData::Subjects {

class GameDataLoadSubject final : public Subject {
 public:
  static inline Channel<Delegates::OnLoadData> onLoadData;

  void NotifyObservers() override;
};

}  // namespace VoGameData::Subjects
