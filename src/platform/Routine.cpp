#include "platform/Routine.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries)
    if (entry.handle) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner, const GameTime& time) {
  Routine::Handle handle = routine.handle;
  routine.handle = nullptr;
  if (!handle) return {};
  const std::uint64_t id = nextId++;
  entries.push_back({handle, owner, id});
  Advance(entries.size() - 1, time);
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Advance(std::size_t index, const GameTime& time) {
  entries[index].running = true;
  Routine::Handle handle = entries[index].handle;
  ++iterating;
  handle.resume();
  --iterating;
  // The body may have started other routines, which can move the entries.
  Entry& entry = entries[index];
  entry.running = false;
  if (entry.stopped || handle.done()) {
    Discard(entry);
  } else {
    RoutineWait& wait = handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::SECONDS) wait.until = time.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::FRAME) wait.frame = time.frameCount;
  }
  CompactWhenIdle();
}

void RoutineScheduler::Discard(Entry& entry) {
  if (entry.running) {
    // A routine cannot be destroyed while its own body runs: finish it once it suspends.
    entry.stopped = true;
    return;
  }
  if (entry.handle) entry.handle.destroy();
  entry.handle = nullptr;
  hasHoles = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries)
    if (entry.id == handle.id && entry.handle) Discard(entry);
  CompactWhenIdle();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& entry : entries)
    if (entry.owner == owner && entry.handle) Discard(entry);
  CompactWhenIdle();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Entry& entry) { return entry.id == handle.id && entry.handle && !entry.stopped; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                [](const Entry& entry) { return entry.handle && !entry.stopped; }));
}

void RoutineScheduler::ResumeDue(const GameTime& time) {
  ++iterating;
  // Routines started while resuming wait for the next frame.
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries[i].handle || entries[i].running) continue;
    const RoutineWait& wait = entries[i].handle.promise().wait;
    bool due = false;
    switch (wait.kind) {
      case RoutineWait::Kind::SECONDS: due = time.time >= wait.until; break;
      case RoutineWait::Kind::FRAME: due = time.frameCount > wait.frame; break;
      case RoutineWait::Kind::WHILE: due = !wait.condition(); break;
      case RoutineWait::Kind::END_OF_FRAME: break;
    }
    if (due) Advance(i, time);
  }
  --iterating;
  CompactWhenIdle();
}

void RoutineScheduler::ResumeEndOfFrame(const GameTime& time) {
  ++iterating;
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries[i].handle || entries[i].running) continue;
    if (entries[i].handle.promise().wait.kind == RoutineWait::Kind::END_OF_FRAME) Advance(i, time);
  }
  --iterating;
  CompactWhenIdle();
}

void RoutineScheduler::CompactWhenIdle() {
  // Indices held by loops and running bodies stay valid until the outermost one is done.
  if (iterating != 0 || !hasHoles) return;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.handle; }),
                entries.end());
  hasHoles = false;
}

}  // namespace platform
