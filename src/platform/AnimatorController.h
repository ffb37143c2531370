// The definition of an animation state machine: parameters, states with their clips, and transitions.
// Built once, then shared unchanged by every animator that plays it (clones included).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"

namespace platform {

class AnimatorController {
 public:
  enum class ParameterType { INT, FLOAT };
  enum class ConditionMode { EQUALS, NOT_EQUAL, GREATER, LESS };
  static constexpr int ANY_STATE = -1;

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::INT;
    float defaultValue = 0.0f;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter that multiplies `speed`, or none
  };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::EQUALS;
    float threshold = 0.0f;
    int index = -1;  // of the parameter, filled in when the transition is added
  };
  struct Transition {
    int from = ANY_STATE;  // from any state never leads back into the current state
    int to = 0;
    std::vector<Condition> conditions;  // all must hold
    float exitTime = -1.0f;             // when not negative, also the normalised time the state must have reached
  };

  int AddInteger(std::string name, int defaultValue = 0);
  int AddFloat(std::string name, float defaultValue = 0.0f);
  // The first state added is the one an animator starts in. `speedParameter` names a float parameter or is empty.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f,
               std::string_view speedParameter = {});
  // `from` empty means any state; names that are no state or parameter make the transition be left out.
  void AddTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                     float exitTime = -1.0f);

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  const std::vector<Parameter>& Parameters() const { return parameters; }
  const std::vector<State>& States() const { return states; }
  const std::vector<Transition>& Transitions() const { return transitions; }

 private:
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
};

}  // namespace platform
