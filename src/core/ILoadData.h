// Observer of the load-data channel: hears the one shared progress record when it is loaded.
#pragma once

#include <memory>

#include "core/IObserver.h"

namespace VoGameData {

class GameData;

namespace Interfaces {

class ILoadData : public IObserver {
 public:
  virtual void OnLoadData(std::shared_ptr<GameData> gd) = 0;
};

}  // namespace Interfaces
}  // namespace VoGameData
