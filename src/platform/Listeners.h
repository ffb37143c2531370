// The listeners of a widget event (a button's click, a slider's new value): called in the order they were added.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  Listeners() = default;
  // Listeners are bound to the objects they were added for: a cloned widget starts without any.
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) = delete;

  void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
  std::size_t Count() const { return listeners.size(); }

  // A listener added while the event is raised hears it from the next time on.
  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners;
    for (const auto& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners;
};

}  // namespace platform
