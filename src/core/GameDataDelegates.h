// Callback types of the three progress channels.
#pragma once

#include <memory>

#include "core/Delegate.h"
#include "core/ILoadData.h"
#include "core/IResetData.h"
#include "core/ISaveData.h"

namespace VoGameData::Delegates {

using OnLoadData = Delegate<Interfaces::ILoadData, std::shared_ptr<GameData>>;
using OnSaveData = Delegate<Interfaces::ISaveData>;
using OnResetData = Delegate<Interfaces::IResetData>;

}  // namespace VoGameData::Delegates
