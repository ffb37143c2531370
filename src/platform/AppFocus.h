// Whether the application has the player's attention: a window that lost focus or was minimised, or an app sent to
// the background, has not. One per process, fed by the window or by a script; observers hear every change at once,
// because a phone may stop the process before another frame runs.
#pragma once

#include <vector>

namespace platform {

class AppFocus {
 public:
  class Observer {
   public:
    virtual void OnFocusChanged(bool hasFocus) = 0;

   protected:
    ~Observer() = default;
  };

  AppFocus() = delete;

  static bool HasFocus();
  // Observers hear only real changes: losing focus twice tells them once.
  static void SetFocus(bool hasFocus);
  static void Join(Observer& observer);
  static void Leave(Observer& observer);
  // Focused, as a new process starts; observers hear nothing.
  static void Reset();
};

}  // namespace platform
