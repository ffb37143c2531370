// Observer of the save-data channel: hears that the progress was written.
#pragma once

#include "core/IObserver.h"

namespace VoGameData::Interfaces {

class ISaveData : public IObserver {
 public:
  virtual void OnSaveData() = 0;
};

}  // namespace VoGameData::Interfaces
