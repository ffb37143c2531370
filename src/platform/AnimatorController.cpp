/*
 * Builds the lists of a state machine and turns names into list positions, so that playing it
 * needs no name lookups for transitions. Parameters and states must be added before the states and
 * transitions that name them, since names are resolved at the moment of adding. When a name occurs
 * twice, the lookups give the first.
 */
#include "platform/AnimatorController.h"

#include <algorithm>

namespace platform {

int AnimatorController::AddInteger(std::string name, int defaultValue) {
  parameters.push_back({std::move(name), ParameterType::INT, static_cast<float>(defaultValue)});
  return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddFloat(std::string name, float defaultValue) {
  parameters.push_back({std::move(name), ParameterType::FLOAT, defaultValue});
  return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed,
                                 std::string_view speedParameter) {
  // An unknown speed parameter also ends up as -1, which plays like having none.
  states.push_back(
      {std::move(name), std::move(clip), speed, speedParameter.empty() ? -1 : FindParameter(speedParameter)});
  return static_cast<int>(states.size()) - 1;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                       float exitTime) {
  const int source = from.empty() ? ANY_STATE : FindState(from);
  const int target = FindState(to);
  // ANY_STATE equals the not-found result, so without the check on `from` a misspelled name would
  // become a transition from any state.
  if ((!from.empty() && source < 0) || target < 0) return;
  for (Condition& condition : conditions) {
    // Resolved here because the animator reads its values by index.
    condition.index = FindParameter(condition.parameter);
    if (condition.index < 0) return;
  }
  transitions.push_back({source, target, std::move(conditions), exitTime});
}

int AnimatorController::FindParameter(std::string_view name) const {
  const auto found =
      std::find_if(parameters.begin(), parameters.end(), [&](const Parameter& p) { return p.name == name; });
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimatorController::FindState(std::string_view name) const {
  const auto found = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace platform
