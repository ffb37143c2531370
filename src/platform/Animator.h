// Plays an animation state machine on its object: parameters drive transitions between states whose
// clips pose the object and its children and call animation events on the object's components.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/Component.h"

namespace platform {

class GameObject;

class Animator final : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;  // multiplies the speed of every state

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> definition) : controller(std::move(definition)) {}

  // Names that are no parameter of that kind change nothing and read as 0.
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Starts the state at `normalizedTime` (its beginning by default), also when it is the current one;
  // false for a name that is no state.
  [[nodiscard]] bool Play(std::string_view stateName, float normalizedTime = 0.0f);
  // Empty before a controller is set.
  std::string_view CurrentStateName() const;
  // Seconds the current state takes at its present speed; its clip's length while it stands still.
  float CurrentStateLength() const;
  // 0 at the start of the current state, 1 after one play-through, beyond while it goes on.
  float CurrentStateNormalizedTime() const;

  // One step of `deltaTime` seconds: the first transition whose conditions hold, then time, pose and
  // the events passed on the way, in time order. The per-frame step calls it with the frame time.
  void Advance(float deltaTime);

  void OnUpdate() override;

 private:
  using Controller = AnimatorController;
  // What is playing now; a clone starts afresh with its own.
  struct Playback {
    const AnimatorController* controller = nullptr;  // the definition `values` and `state` belong to
    std::vector<float> values;
    int state = -1;
    double time = 0.0;                           // seconds into the state, at its own speed
    bool atStart = false;                        // events at the very start are still due
    std::uint64_t entries = 0;                   // counts state entries, so events notice a change of state
    std::vector<std::weak_ptr<Object>> targets;  // per curve of the clip
    bool bound = false;
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) { return *this; }
  };

  // Brings `playback` in line with `controller` (parameters at their defaults, the first state);
  // false without a controller or states.
  bool Ready() const;
  // Only `playback` changes, which even reading may start.
  void Enter(int state, float normalizedTime) const;
  float Rate() const;
  bool Holds(const Controller::Condition& condition) const;
  void Pose();
  void FireEvents(double from, double to, bool includeFrom);
  int Parameter(std::string_view name, Controller::ParameterType type) const;

  mutable Playback playback;
};

}  // namespace platform
