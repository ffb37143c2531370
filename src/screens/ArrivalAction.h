// What runs when a camera flight has landed, bound to the screen that asked for it: a screen that is gone by then
// (the scene was torn down mid-flight) is not called.
#pragma once

#include <functional>

#include "platform/Ref.h"

using ArrivalAction = std::function<void()>;

template <class Screen>
ArrivalAction WhileAlive(Screen* screen, void (Screen::*action)()) {
  return [self = platform::Ref<Screen>(screen), action] {
    if (self) (self.Get()->*action)();
  };
}
