// Callbacks of the event channels: a target bound to one of its operations, and the lists of them that a scene keeps.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/SceneSystem.h"

namespace platform {
class Scene;
}

template <class Interface, class... Args>
struct Delegate {
  Interface* target = nullptr;
  void (Interface::*operation)(Args...) = nullptr;

  void operator()(Args... args) const { (target->*operation)(args...); }
  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target == b.target && a.operation == b.operation;
  }
};

// A scene keeps one channel of each kind of callback: observers of another scene never hear it.
template <class Callback>
class Channel final : public platform::SceneSystem {
 public:
  explicit Channel(platform::Scene&) {}
  void Join(const Callback& callback) { callbacks.push_back(callback); }
  // Removes the entry added last with the same target and operation, if any.
  void Leave(const Callback& callback) {
    const auto found = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    if (found != callbacks.rend()) callbacks.erase(std::next(found).base());
  }
  bool Empty() const { return callbacks.empty(); }
  std::size_t Count() const { return callbacks.size(); }

  // Calls in the order of joining; observers that join or leave meanwhile count from the next notification.
  template <class... Args>
  void Notify(const Args&... args) const {
    if (callbacks.empty()) return;
    const std::vector<Callback> snapshot = callbacks;
    for (const auto& callback : snapshot) callback(args...);
  }

 private:
  std::vector<Callback> callbacks;
};
