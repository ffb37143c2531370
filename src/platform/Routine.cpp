#include "platform/Routine.h"

#include <algorithm>
#include <utility>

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
  ++owned[owner];
  return Advance(entries.size() - 1, time) ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineScheduler::Advance(std::size_t index, const GameTime& time) {
  entries[index].running = true;
  Routine::Handle handle = entries[index].handle;
  ++iterating;
  handle.resume();
  --iterating;
  // The body may have started other routines, which can move the entries.
  Entry& entry = entries[index];
  entry.running = false;
  const bool waits = !entry.stopped && !handle.done();
  if (waits) {
    RoutineWait& wait = handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::SECONDS) wait.until = time.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::FRAME) wait.frame = time.frameCount;
  } else {
    Discard(entry);
  }
  CompactWhenIdle();
  return waits;
}

void RoutineScheduler::Discard(Entry& entry) {
  if (entry.running) {
    // A routine cannot be destroyed while its own body runs: finish it once it suspends.
    entry.stopped = true;
    return;
  }
  if (!entry.handle) return;
  entry.handle.destroy();
  entry.handle = nullptr;
  ++holes;
  const auto count = owned.find(entry.owner);
  if (--count->second == 0) owned.erase(count);
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
  return const_cast<Entry*>(std::as_const(*this).Find(handle));
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
  const auto at = std::lower_bound(entries.begin(), entries.end(), handle.id,
                                   [](const Entry& entry, std::uint64_t id) { return entry.id < id; });
  return at != entries.end() && at->id == handle.id && at->handle ? &*at : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* entry = Find(handle)) Discard(*entry);
  CompactWhenIdle();
}

void RoutineScheduler::StopAll(const Component* owner) {
  // Most components never start a routine; the others are few next to all the entries.
  const auto count = owned.find(owner);
  if (count == owned.end()) return;
  std::size_t left = count->second;
  for (std::size_t i = 0; i < entries.size() && left > 0; ++i) {
    Entry& entry = entries[i];
    if (entry.owner != owner || !entry.handle) continue;
    --left;
    Discard(entry);
  }
  CompactWhenIdle();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* entry = Find(handle);
  return entry && !entry->stopped;
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.handle && !entry.stopped; }));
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
      case RoutineWait::Kind::SECONDS:
        due = time.time >= wait.until;
        break;
      case RoutineWait::Kind::FRAME:
        due = time.frameCount > wait.frame;
        break;
      case RoutineWait::Kind::WHILE:
        due = !wait.condition();
        break;
      case RoutineWait::Kind::END_OF_FRAME:
        break;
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
  // Indices held by loops and running bodies stay valid until the outermost one is done; the loops skip
  // holes, so they are closed only once they are half the entries.
  if (iterating != 0 || holes == 0 || holes * 2 < entries.size()) return;
  std::erase_if(entries, [](const Entry& entry) { return !entry.handle; });
  holes = 0;
}

}  // namespace platform
