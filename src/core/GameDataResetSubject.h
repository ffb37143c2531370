// Makes the default progress of a new game and tells the reset-data observers.
#pragma once

#include "core/GameDataDelegates.h"
#include "core/Subject.h"

namespace VoGameData::Subjects {

class GameDataResetSubject final : public Subject {
 public:
  static inline Channel<Delegates::OnResetData> onResetData;

  void NotifyObservers() override;
  // The default progress, without telling anybody.
  void ResetGameData();
};

}  // namespace VoGameData::Subjects
