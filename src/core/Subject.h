// A component that owns an event channel: it does its own work, then calls the channel's observers.
#pragma once

#include "platform/Component.h"

class Subject : public platform::Component {
 public:
  virtual void NotifyObservers() = 0;
};
