/*
 * Checks how log lines reach their receivers: sinks, scoped captures and the echo to standard
 * error. The log is static state shared by the tests, so the helpers undo what they change: sinks
 * are removed on scope exit, file descriptor 2 is restored and the echo is switched back on.
 * Several tests change the list of sinks from inside a sink, which fixes who still receives the
 * line being delivered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/LogCapture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override { Log::SetEchoToStderr(true); }
};

// Removes a sink at the end of a test even when an assertion returns early.
class ScopedSink {
 public:
  explicit ScopedSink(Log::Sink sink) : id(Log::AddSink(std::move(sink))) {}
  // Harmless when a test has already removed the sink itself, because removing an id twice does
  // nothing.
  ~ScopedSink() { Log::RemoveSink(id); }
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;
  const int id;
};

// Points file descriptor 2 at a temporary file for as long as it lives.
class StderrRedirect {
 public:
  StderrRedirect() : file(std::tmpfile()), saved(::dup(2)) {
    // Text still buffered from before must go to the real standard error, so it is flushed before
    // the descriptor is switched.
    std::fflush(stderr);
    ::dup2(::fileno(file), 2);
  }
  ~StderrRedirect() {
    Restore();
    std::fclose(file);
  }
  std::string Finish() {
    // Restoring first flushes what was logged into the file. Only then is the file complete and
    // ready to be read from its start.
    Restore();
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.push_back(static_cast<char>(c));
    return text;
  }

 private:
  void Restore() {
    // Finish and the destructor both come here. The value -1 marks the work as done, so the saved
    // descriptor is not closed twice.
    if (saved < 0) return;
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    saved = -1;
  }
  std::FILE* file;
  int saved;
};

TEST_F(LogTest, CaptureKeepsLevelsAndOrderAndOnlyWhileItLives) {
  Log::Info("before");
  std::vector<LogLine> lines;
  {
    LogCapture capture;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    lines = capture.Lines();
    EXPECT_THAT(capture.Texts(), ElementsAre("one", "two", "three"));
    EXPECT_TRUE(capture.Contains("two"));
    // Contains compares whole lines, so a part of "two" does not count.
    EXPECT_FALSE(capture.Contains("tw"));
    EXPECT_FALSE(capture.Contains("before"));
    capture.Clear();
    Log::Info("after clear");
    EXPECT_THAT(capture.Texts(), ElementsAre("after clear"));
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::INFO);
  EXPECT_EQ(lines[1].level, LogLevel::WARNING);
  EXPECT_EQ(lines[2].level, LogLevel::ERROR);

  LogCapture later;
  Log::Info("later");
  EXPECT_THAT(later.Texts(), ElementsAre("later"));
}

TEST_F(LogTest, NestedCapturesBothSeeLines) {
  LogCapture outer;
  Log::Info("a");
  {
    LogCapture inner;
    Log::Info("b");
    EXPECT_THAT(inner.Texts(), ElementsAre("b"));
  }
  Log::Info("c");
  EXPECT_THAT(outer.Texts(), ElementsAre("a", "b", "c"));
}

TEST_F(LogTest, SinksRunInOrderAddedAndStopWhenRemoved) {
  std::vector<std::string> calls;
  ScopedSink first([&](const LogLine& line) { calls.push_back("first " + line.text); });
  ScopedSink second([&](const LogLine& line) { calls.push_back("second " + line.text); });
  EXPECT_NE(first.id, second.id);
  Log::Info("x");
  Log::RemoveSink(first.id);
  Log::RemoveSink(first.id);  // a second removal is harmless
  Log::Info("y");
  Log::RemoveSink(second.id);
  Log::Info("z");
  EXPECT_THAT(calls, ElementsAre("first x", "second x", "second y"));
}

TEST_F(LogTest, SinksMayChangeTheSinkListWhileALineIsDelivered) {
  std::vector<std::string> calls;
  std::optional<ScopedSink> added;
  ScopedSink selfRemoving([&](const LogLine& line) {
    calls.push_back("self " + line.text);
    Log::RemoveSink(selfRemoving.id);
  });
  // The victim is registered after the remover so that its turn comes later. Its id is filled in
  // below, before the first line is logged.
  int victim = 0;
  ScopedSink remover([&](const LogLine& line) {
    calls.push_back("remover " + line.text);
    if (line.text == "1") {
      Log::RemoveSink(victim);
      added.emplace([&](const LogLine& inner) { calls.push_back("added " + inner.text); });
    }
  });
  ScopedSink victimSink([&](const LogLine& line) { calls.push_back("victim " + line.text); });
  victim = victimSink.id;

  Log::Info("1");
  Log::Info("2");
  EXPECT_THAT(calls, ElementsAre("self 1", "remover 1", "remover 2", "added 2"));
}

TEST_F(LogTest, ASinkMayLogAndRemoveItselfFromTheNestedLine) {
  LogCapture capture;
  ScopedSink nested([&](const LogLine& line) {
    // Keeps the sink from answering its own "inner" line with yet another one.
    if (line.text != "outer") return;
    Log::Info("inner");
    Log::RemoveSink(nested.id);
  });
  Log::Info("outer");
  Log::Info("again");
  // The capture was added first, so it has "outer" before the sink logs "inner" in the middle of
  // that delivery.
  EXPECT_THAT(capture.Texts(), ElementsAre("outer", "inner", "again"));
}

TEST_F(LogTest, EchoesToStderrWithLevelPrefixesUnlessTurnedOff) {
  Log::SetEchoToStderr(true);
  StderrRedirect redirect;
  Log::Info("plain");
  Log::Warning("careful");
  Log::Error("broken");
  Log::SetEchoToStderr(false);
  Log::Error("silent");
  // Plain information has no prefix, and "silent" is missing because the echo was off by then.
  EXPECT_EQ(redirect.Finish(), "plain\nwarning: careful\nerror: broken\n");
}

}  // namespace
}  // namespace platform
