// The game's log: every line goes to the registered sinks and, unless turned off, to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { INFO, WARNING, ERROR };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  // Every line goes to every sink in the order they were added; by default lines are also echoed to stderr
  // (info lines as they are, warnings prefixed "warning: ", errors "error: ").
  // A sink may add or remove sinks (itself included) while a line is delivered: a removed sink receives
  // nothing more, not even the current line; an added sink receives lines from the next one on.
  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);   // returns an id, never reused
  static void RemoveSink(int id);  // unknown ids are ignored
  static void SetEchoToStderr(bool echo);

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace platform
