/*
 * Registers a log sink for the object's lifetime that copies each line into a list for the queries
 * to read.
 */
#include "platform/LogCapture.h"

namespace platform {

// The list is declared before sinkId, so it exists before the sink is registered.
LogCapture::LogCapture() : sinkId(Log::AddSink([this](const LogLine& line) { lines.push_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

const std::vector<LogLine>& LogCapture::Lines() const { return lines; }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const LogLine& line : lines) texts.push_back(line.text);
  return texts;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const LogLine& line : lines) {
    if (line.text == text) return true;
  }
  return false;
}

void LogCapture::Clear() { lines.clear(); }

}  // namespace platform
