// Observer of the reset-data channel: hears that a new default progress was made.
#pragma once

#include "core/IObserver.h"

namespace VoGameData::Interfaces {

class IResetData : public IObserver {
 public:
  virtual void OnResetData() = 0;
};

}  // namespace VoGameData::Interfaces
