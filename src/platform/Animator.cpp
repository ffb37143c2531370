/*
 * Turns the time spent in the current state into poses and event calls. The queries, setters and
 * steps first go through Ready, so the private helpers can index states and parameters without
 * checking again. States are entered only through Enter, whose entry count lets FireEvents notice
 * that a handler has moved the machine on.
 */
#include "platform/Animator.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform {

bool Animator::Ready() const {
  if (!controller || controller->States().empty()) return false;
  // Compares addresses: another definition drops the parameter values and starts at state 0, while
  // assigning the same one again changes nothing.
  if (playback.controller != controller.get()) {
    playback.controller = controller.get();
    playback.values.clear();
    // One float per parameter, integers included, in the definition's order, so a parameter's
    // index also finds its value.
    for (const auto& parameter : controller->Parameters()) playback.values.push_back(parameter.defaultValue);
    Enter(0, 0.0f);
  }
  return true;
}

int Animator::Parameter(std::string_view name, Controller::ParameterType type) const {
  // Ready comes first so that a value set before the first step lands after the defaults and is
  // not overwritten by them.
  if (!Ready()) return -1;
  const int index = controller->FindParameter(name);
  return index >= 0 && controller->Parameters()[static_cast<std::size_t>(index)].type == type ? index : -1;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int index = Parameter(name, Controller::ParameterType::INT);
  // Floats hold whole numbers exactly up to 16777216; larger ones may be rounded, which an EQUALS
  // condition would then compare.
  if (index >= 0) playback.values[static_cast<std::size_t>(index)] = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = Parameter(name, Controller::ParameterType::FLOAT);
  if (index >= 0) playback.values[static_cast<std::size_t>(index)] = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int index = Parameter(name, Controller::ParameterType::INT);
  return index >= 0 ? static_cast<int>(playback.values[static_cast<std::size_t>(index)]) : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = Parameter(name, Controller::ParameterType::FLOAT);
  return index >= 0 ? playback.values[static_cast<std::size_t>(index)] : 0.0f;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!Ready()) return false;
  const int state = controller->FindState(stateName);
  if (state < 0) return false;
  Enter(state, normalizedTime);
  return true;
}

std::string_view Animator::CurrentStateName() const {
  return Ready() ? std::string_view(controller->States()[static_cast<std::size_t>(playback.state)].name)
                 : std::string_view{};
}

float Animator::CurrentStateLength() const {
  if (!Ready()) return 0.0f;
  const auto& clip = controller->States()[static_cast<std::size_t>(playback.state)].clip;
  const float length = clip ? clip->length : 0.0f;
  const float rate = Rate();
  // A 2 second clip at rate 4 takes 0.5 seconds. Zero and negative rates give the plain clip
  // length, which also avoids dividing by zero.
  return rate > 0.0f ? length / rate : length;
}

float Animator::CurrentStateNormalizedTime() const {
  if (!Ready()) return 0.0f;
  const auto& clip = controller->States()[static_cast<std::size_t>(playback.state)].clip;
  // A state without length has played through as soon as it began.
  if (!clip || clip->length <= 0.0f) return 1.0f;
  // The time is not wrapped for loops: 3 seconds into a looping clip of 2 seconds reads 1.5.
  return static_cast<float>(playback.time / clip->length);
}

// Entering the current state again counts as a new entry too. The targets belong to the old clip's
// curves, so they are dropped and bound afresh by the next Pose.
void Animator::Enter(int state, float normalizedTime) const {
  playback.state = state;
  const auto& clip = controller->States()[static_cast<std::size_t>(state)].clip;
  playback.time = clip ? static_cast<double>(normalizedTime) * clip->length : 0.0;
  playback.atStart = true;
  ++playback.entries;
  playback.targets.clear();
  playback.bound = false;
}

float Animator::Rate() const {
  const auto& state = controller->States()[static_cast<std::size_t>(playback.state)];
  const float parameter =
      state.speedParameter >= 0 ? playback.values[static_cast<std::size_t>(state.speedParameter)] : 1.0f;
  // The three factors multiply, so a parameter at 0 freezes the state and a negative product runs
  // it backwards; Advance fires no events in either case.
  return speed * state.speed * parameter;
}

bool Animator::Holds(const Controller::Condition& condition) const {
  const float value = playback.values[static_cast<std::size_t>(condition.index)];
  switch (condition.mode) {
    case Controller::ConditionMode::EQUALS:
      return value == condition.threshold;
    case Controller::ConditionMode::NOT_EQUAL:
      return value != condition.threshold;
    case Controller::ConditionMode::GREATER:
      return value > condition.threshold;
    case Controller::ConditionMode::LESS:
      return value < condition.threshold;
  }
  return false;
}

void Animator::OnUpdate() { Advance(GetScene().Time().deltaTime); }

void Animator::Advance(float deltaTime) {
  if (!Ready()) return;
  for (const auto& transition : controller->Transitions()) {
    // A transition that names its from state may lead back into it, which restarts the state; one
    // from any state may not.
    const bool leaves =
        transition.from == Controller::ANY_STATE ? transition.to != playback.state : transition.from == playback.state;
    // The exit time is tested against the time reached by the previous step, before deltaTime is
    // added.
    if (!leaves || (transition.exitTime >= 0.0f && CurrentStateNormalizedTime() < transition.exitTime)) continue;
    // Starts true, so a transition without conditions is taken as soon as its exit time allows.
    bool holds = true;
    for (const auto& condition : transition.conditions) holds = holds && Holds(condition);
    if (holds) {
      Enter(transition.to, 0.0f);
      // At most one transition per step; among several that hold, the one added first wins.
      break;
    }
  }
  // Read after the transition, so the whole deltaTime runs at the new state's rate.
  const float rate = Rate();
  const double from = playback.time;
  playback.time += static_cast<double>(deltaTime) * rate;
  Pose();
  const bool includeFrom = playback.atStart;
  // Cleared before the events fire: a handler may enter a state and set it again, and clearing it
  // later would lose that state's events at time 0.
  playback.atStart = false;
  if (rate > 0.0f) FireEvents(from, playback.time, includeFrom);
}

void Animator::Pose() {
  const auto& clip = controller->States()[static_cast<std::size_t>(playback.state)].clip;
  if (!clip) return;
  // Bound at the first pose of a state, when the hierarchy under the animator is complete.
  if (!playback.bound) {
    playback.bound = true;
    for (const auto& curve : clip->Curves()) {
      GameObject* target = curve.path.empty() ? GetGameObject() : GetGameObject()->Find(curve.path);
      // A child not found still gets an empty slot, because the index here is the curve index that
      // Apply receives.
      playback.targets.push_back(target ? target->shared_from_this() : std::weak_ptr<Object>());
    }
  }
  const double length = clip->length;
  // At 2.5 seconds a looping clip of 1 second is posed at 0.5, while one that does not loop holds
  // its end at 1.
  const double time = length <= 0.0 ? 0.0
                      : clip->loop  ? std::fmod(playback.time, length)
                                    : std::min(playback.time, length);
  for (std::size_t i = 0; i < playback.targets.size(); ++i) {
    const auto target = std::static_pointer_cast<GameObject>(playback.targets[i].lock());
    if (target && target->IsAlive()) clip->Apply(i, *target, static_cast<float>(time));
  }
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
  const auto clip = controller->States()[static_cast<std::size_t>(playback.state)].clip;  // kept while handlers run
  if (!clip || clip->Events().empty()) return;
  const std::uint64_t entry = playback.entries;
  // Handlers may change the state, switch this animator off or remove components; then the rest is off.
  const auto fire = [&](const AnimationClip::Event& event) {
    // A copy of the list that shares ownership, so handlers can remove components without
    // upsetting the walk.
    const std::vector<std::shared_ptr<Component>> receivers = GetGameObject()->Components();
    for (const auto& receiver : receivers)
      if (receiver->IsActiveAndEnabled()) receiver->CallEvent(event.name);
    return IsActiveAndEnabled() && playback.entries == entry;
  };
  // The start is left out and the end counted, so an event exactly where two steps meet fires
  // once, in the earlier step.
  const auto due = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
  const double length = clip->length;
  if (!clip->loop || length <= 0.0) {
    for (const auto& event : clip->Events())
      if (due(event.time) && !fire(event)) return;
    return;
  }
  // A step that passes more than one loop fires each event once, for the last loop: the loops skipped over would
  // only repeat the same calls, without end at an absurd speed.
  if (to - from >= length) {
    // With length 1, a step from 0.2 to 3.5 becomes 2.5 to 3.5: an event at 0.7 fires at 2.7, then
    // one at 0.3 fires at 3.3.
    from = to - length;
    includeFrom = false;
  }
  // Counted in loops, not summed, so that no rounding at a huge time can keep the walk from its end.
  const double firstLoop = std::floor(from / length);
  // The span is now at most one length, so it touches no more than two loops. With length 2, a
  // step from 1.8 to 2.3 finds an event at 0.1 in the second pass, at 2.1.
  for (int loop = 0; loop < 2; ++loop) {
    const double start = (firstLoop + loop) * length;
    if (start > to) return;
    for (const auto& event : clip->Events())
      if (due(start + event.time) && !fire(event)) return;
  }
}

}  // namespace platform
