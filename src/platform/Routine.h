// Timed routines: coroutines owned by a component that wait on game time or frames.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Coroutine.h"
#include "platform/GameTime.h"

namespace platform {

class Component;

struct RoutineWait {
  enum class Kind { SECONDS, FRAME, END_OF_FRAME, WHILE };
  Kind kind = Kind::FRAME;
  float seconds = 0.0f;             // SECONDS, as asked
  double until = 0.0;               // SECONDS, game time to resume at
  std::int64_t frame = 0;           // FRAME: resume in a later frame than this
  std::function<bool()> condition;  // WHILE: resume once this is false
};

// The return type of a routine body: `Routine Blink() { co_await WaitSeconds{0.5f}; ... }`.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // The scheduler runs the body up to its first wait when the routine is started.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Game logic does not throw; an escaping exception is a bug worth stopping at.
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

// Awaitables of a routine body.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::SECONDS, seconds, 0.0, 0, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::FRAME, 0.0f, 0.0, 0, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::END_OF_FRAME, 0.0f, 0.0, 0, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = {RoutineWait::Kind::WHILE, 0.0f, 0.0, 0, std::move(condition)};
  }
  void await_resume() const noexcept {}
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

// Runs the routines of one scene at their places in the frame.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the body at once up to its first wait; a body that never waits leaves no handle behind.
  RoutineHandle Start(Routine routine, const Component* owner, const GameTime& time);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // After the per-frame steps: routines waiting on seconds, a frame or a condition.
  void ResumeDue(const GameTime& time);
  // After the after-frame steps.
  void ResumeEndOfFrame(const GameTime& time);

 private:
  struct Entry {
    Routine::Handle handle;
    const Component* owner;
    std::uint64_t id;
    bool running = false;
    bool stopped = false;
  };
  // Whether the routine still waits after running up to its next wait.
  bool Advance(std::size_t index, const GameTime& time);
  void Discard(Entry& entry);
  void CompactWhenIdle();
  // The live entry of the handle, if any.
  Entry* Find(RoutineHandle handle);
  const Entry* Find(RoutineHandle handle) const;

  std::vector<Entry> entries;  // in the order of their ids; null handles are holes until compacted
  std::unordered_map<const Component*, std::size_t> owned;  // live entries per owner
  std::uint64_t nextId = 1;
  int iterating = 0;
  std::size_t holes = 0;
};

}  // namespace platform
