// Starts a battle where a tap on the start button does, in the event system's turn at the beginning of a frame, so
// that a battle started by a program has the same first frame as one the player starts.
#pragma once

#include <functional>
#include <utility>

#include "platform/Scene.h"
#include "platform/SceneSystem.h"

namespace BattleState {

class StartAtFrameBegin final : public platform::SceneSystem {
 public:
  explicit StartAtFrameBegin(platform::Scene&) {}
  platform::ServiceOrder Order() const override { return platform::ServiceOrder::EVENT_SYSTEM; }
  void OnFrameBegin(const platform::GameTime&) override {
    if (start) std::exchange(start, nullptr)();
  }
  std::function<void()> start;
};

}  // namespace BattleState
