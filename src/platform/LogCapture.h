// Collects the log lines written while it lives, for tests and for reporting the lines since a checkpoint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace platform {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // The sink refers to this object, so it can be neither copied nor moved.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const;
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view text) const;  // a line equal to text
  void Clear();

 private:
  std::vector<LogLine> lines;
  int sinkId;
};

}  // namespace platform
