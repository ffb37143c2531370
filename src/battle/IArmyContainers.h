// The two scene objects under which the armies stand, as the battle watches them: the board above the battle
// builds them and answers this.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

class IArmyContainers : public platform::Component {
 public:
  virtual platform::Ref<platform::GameObject> AllyArmy() const = 0;
  virtual platform::Ref<platform::GameObject> EnemyArmy() const = 0;
};
