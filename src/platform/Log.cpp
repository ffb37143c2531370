#include "platform/Log.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace platform {

namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
  bool removed = false;
};

struct LogState {
  // Entries are shared so that a sink being called stays alive even if the list changes under it.
  std::vector<std::shared_ptr<SinkEntry>> sinks;
  int nextId = 1;
  int writeDepth = 0;
  bool echoToStderr = true;
};

// One log a thread: a battle fought on a tool's thread reports to the standard
// error, and a capture hears the lines of its own thread.
LogState& State() {
  static thread_local LogState state;
  return state;
}

void EraseRemovedSinks(LogState& state) {
  std::erase_if(state.sinks, [](const std::shared_ptr<SinkEntry>& entry) { return entry->removed; });
}

// Keeps the sink list stable while lines are delivered, even when a sink throws.
class WriteScope {
 public:
  explicit WriteScope(LogState& state) : state(state) { ++state.writeDepth; }
  ~WriteScope() {
    if (--state.writeDepth == 0) EraseRemovedSinks(state);
  }
  WriteScope(const WriteScope&) = delete;
  WriteScope& operator=(const WriteScope&) = delete;

 private:
  LogState& state;
};

const char* StderrPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::INFO:
      return "";
    case LogLevel::WARNING:
      return "warning: ";
    case LogLevel::ERROR:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::INFO, text); }

void Log::Warning(std::string_view text) { Write(LogLevel::WARNING, text); }

void Log::Error(std::string_view text) { Write(LogLevel::ERROR, text); }

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.nextId++;
  state.sinks.push_back(std::make_shared<SinkEntry>(SinkEntry{id, std::move(sink)}));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  for (const std::shared_ptr<SinkEntry>& entry : state.sinks) {
    if (entry->id == id) entry->removed = true;
  }
  if (state.writeDepth == 0) EraseRemovedSinks(state);
}

void Log::SetEchoToStderr(bool echo) { State().echoToStderr = echo; }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  LogLine line{level, std::string(text)};
  if (state.echoToStderr) {
    std::fprintf(stderr, "%s%.*s\n", StderrPrefix(level), static_cast<int>(text.size()), text.data());
  }
  WriteScope scope(state);
  // Sinks added during delivery sit past this count and wait for the next line.
  const size_t count = state.sinks.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<SinkEntry> entry = state.sinks[i];
    if (!entry->removed) entry->sink(line);
  }
}

}  // namespace platform
