/*
 * Plays a parsed script against a live game session and turns a failed step or a lost save into
 * exit code 1. Run reads and parses the text, builds the session and calls Play, which hands the
 * steps in order to Carry. Carry sets platform state, queues pointer events and runs frames, or
 * calls into the scene. `pointer` links the pointer steps: a move starts, and an UP without a
 * target releases, where the last one left it. Log lines and sounds gather in the two recorders;
 * State reads them for DUMP and EXPECT alike, but only DUMP empties them.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <glm/common.hpp>
#include <iostream>

#include "app/GameSetup.h"
#include "app/ObjectPath.h"
#include "app/ScreenLocator.h"
#include "app/ScriptError.h"
#include "app/ScriptShortcuts.h"
#include "app/StateDump.h"
#include "app/UnsavedWrites.h"
#include "content/SharedLinks.h"
#include "core/FileLimits.h"
#include "platform/AppFocus.h"
#include "platform/DateClock.h"
#include "platform/Excerpt.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace app {

namespace {

// Numbers match within a ten-thousandth (relative above 1); objects match when every key the expectation gives
// matches, and a key it gives as null is absent; everything else must be equal.
bool Matches(const platform::Json& expected, const platform::Json& actual) {
  // Wanting 200 accepts up to 0.02 either way, wanting 0.5 up to 0.0001: the floor of 1 keeps the
  // tolerance from shrinking to nothing near zero.
  if (expected.is_number() && actual.is_number()) {
    const double want = expected.get<double>();
    const double got = actual.get<double>();
    return std::abs(want - got) <= 1e-4 * std::max(1.0, std::abs(want));
  }
  if (expected.is_object() && actual.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      const auto found = actual.find(key);
      // The test for a missing key comes before the recursion, so `found` is not read at the end.
      // A key given as null fails even where the state holds a null under it, since the key is
      // then present.
      if (value.is_null() ? found != actual.end() : found == actual.end() || !Matches(value, *found)) return false;
    }
    return true;
  }
  // Length and order count, but objects inside are still matched in part: [{"a":1}] matches
  // [{"a":1,"b":2}], not [{"a":1},{"a":1}].
  if (expected.is_array() && actual.is_array()) {
    if (expected.size() != actual.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!Matches(expected[i], actual[i])) return false;
    return true;
  }
  return expected == actual;
}

// The level survives only as a prefix on warnings and errors, so an expectation on such a line has
// to include it.
std::vector<std::string> LogTexts(const platform::LogCapture& log) {
  std::vector<std::string> texts;
  for (const platform::LogLine& line : log.Lines()) {
    const char* prefix = line.level == platform::LogLevel::WARNING ? "warning: "
                         : line.level == platform::LogLevel::ERROR ? "error: "
                                                                   : "";
    texts.push_back(prefix + line.text);
  }
  return texts;
}

}  // namespace

int ScriptRunner::Run(const CommandLine& commandLine) {
  std::string text;
  try {
    text = platform::Files::ReadAllText(commandLine.script, FileLimits::SCRIPT);
  } catch (const platform::FileError& error) {
    throw UsageError(std::string("cannot read the script: ") + error.what());
  }
  const Script script = Script::Parse(text, commandLine.script, FRAME_TIME);

  // Screen and focus are static state shared by the process; without the reset a second run would
  // start with what the first one's steps had set.
  platform::Screen::Reset();
  platform::AppFocus::Reset();
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  // The game logs a failed save and plays on; a test of it must not pass with its progress lost.
  const UnsavedWrites unsaved;
  // Built after the capture, the sounds and the save counter, so what its setup logs, plays or
  // fails to save is counted too. Locals are destroyed in reverse order, so the audio backend it
  // points to outlives it.
  GameSession session(GameSetup::Prepare(commandLine), &sounds);
  ScriptRunner runner(session, log, sounds, std::cout);
  int exitCode = 0;
  try {
    runner.Play(script);
  } catch (const ScriptError& error) {
    // The dumps already printed come out ahead of the message when both streams go to one place.
    std::cout.flush();
    std::cerr << "elvenguard: " << error.what() << "\n";
    exitCode = 1;
  }
  std::cout.flush();
  // Also reached after a failed step, so that lost saves are reported in either case.
  if (unsaved.Report(script.name, "the script", std::cerr)) exitCode = 1;
  return exitCode;
}

// Keeps references, so all four arguments must outlive the runner.
ScriptRunner::ScriptRunner(GameSession& game, platform::LogCapture& capture, platform::NullAudioBackend& played,
                           std::ostream& output)
    : session(game), log(capture), sounds(played), out(output) {}

void ScriptRunner::Play(const Script& script) {
  for (const Script::Step& step : script.steps) Carry(script, step);
}

platform::Json ScriptRunner::State() const {
  return StateDump::Build(session.GetScene(), LogTexts(log), sounds.Played());
}

void ScriptRunner::Carry(const Script& script, const Script::Step& step) {
  using Op = Script::Op;
  // Looked up at each use, not kept, so an event goes to the scene the session holds at that
  // moment, even after the frames between a press and its release.
  auto input = [this]() -> platform::Input& { return session.GetScene().System<platform::Input>(); };
  switch (step.op) {
    case Op::SCREEN:
      platform::Screen::SetResolution(static_cast<int>(step.size.x), static_cast<int>(step.size.y));
      break;
    case Op::SAFE_AREA:
      platform::Screen::SetSafeArea(step.rect);
      break;
    case Op::ORIENTATION:
      platform::Screen::SetOrientation(step.orientation);
      break;
    case Op::MOBILE:
      platform::Screen::SetMobile(step.flag);
      break;
    case Op::FOCUS:
      platform::AppFocus::SetFocus(step.flag);
      break;
    case Op::DATE:
      platform::DateClock::Set(step.date);
      break;
    case Op::STEP:
    case Op::WAIT:
      Frames(step.frames);
      break;
    case Op::DOWN:
      pointer = ScreenPoint(script, step);
      input().QueuePointerDown(pointer);
      if (!step.queued) PointerFrames();
      break;
    case Op::MOVE:
      MoveTo(ScreenPoint(script, step), step.frames, !step.queued);
      break;
    case Op::UP:
      if (step.target.given) pointer = ScreenPoint(script, step);
      input().QueuePointerUp(pointer);
      if (!step.queued) PointerFrames();
      break;
    case Op::CLICK:
      // The place is worked out once: the release lands where the press did, even if the object
      // moves in the frames between.
      pointer = ScreenPoint(script, step);
      input().QueuePointerDown(pointer);
      PointerFrames();
      input().QueuePointerUp(pointer);
      PointerFrames();
      break;
    case Op::DRAG:
      pointer = ScreenPoint(script, step);
      input().QueuePointerDown(pointer);
      PointerFrames();
      // MoveTo leaves `pointer` at the far end, which is where the release goes. With an offset of
      // (50, 0) over 10 frames the pointer moves 5 a frame, and the whole drag takes at least 12
      // frames.
      MoveTo(pointer + step.offset, step.frames, true);
      input().QueuePointerUp(pointer);
      PointerFrames();
      break;
    case Op::CALL: {
      platform::GameObject& object = Object(script, step);
      bool answered = false;
      // An operation may add or remove components of its object.
      const std::vector<std::shared_ptr<platform::Component>> components = object.Components();
      // The first component that answers ends the search. The copied shared pointers keep each one
      // valid while an operation changes the object, and IsAlive passes over those that are gone
      // by their turn.
      for (const auto& component : components)
        if (!answered && component->IsAlive()) answered = component->CallEvent(step.operation);
      if (!answered)
        throw ScriptError(script.name, step.line,
                          "no component of " + platform::Excerpt::Quote(step.target.path) + " answers " +
                              platform::Excerpt::Quote(step.operation));
      break;
    }
    case Op::DUMP:
      out << platform::WriteJson(State()) << '\n' << std::flush;
      // Each dump thus shows only the lines and sounds since the one before, and a later EXPECT no
      // longer sees those just printed.
      log.Clear();
      sounds.Clear();
      break;
    case Op::EXPECT:
      Expect(script, step);
      break;
    case Op::LINK:
      content::SharedLinks::Open(session.Parts(), step.operation);
      break;
    case Op::LEVEL:
    case Op::COLLECT:
    case Op::BLACKSMITH:
      // The shortcuts know nothing of the script, so their errors get its name and line here.
      try {
        if (step.op == Op::LEVEL) ScriptShortcuts::Level(session.Parts(), step.number, step.redGold);
        if (step.op == Op::COLLECT) ScriptShortcuts::Collect(session.Parts(), step.number);
        if (step.op == Op::BLACKSMITH) ScriptShortcuts::Blacksmith(session.Parts());
      } catch (const std::runtime_error& error) {
        throw ScriptError(script.name, step.line, error.what());
      }
      break;
  }
}

void ScriptRunner::Frames(int count) {
  for (int i = 0; i < count; ++i) session.RunFrame(FRAME_TIME);
}

// The queue is checked after each frame, because running a frame is what takes events from it.
// Events that earlier queued steps left waiting are drained here as well.
void ScriptRunner::PointerFrames() {
  do Frames(1);
  while (session.GetScene().System<platform::Input>().HasQueuedEvents());
}

void ScriptRunner::MoveTo(glm::vec2 to, int steps, bool framePerStep) {
  const glm::vec2 from = pointer;
  for (int i = 1; i <= steps; ++i) {
    // Measured from the fixed start, so rounding does not add up and the last step lands exactly
    // on `to`: from 0 to 100 in 4 steps gives 25, 50, 75, 100.
    pointer = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
    session.GetScene().System<platform::Input>().QueuePointerMove(pointer);
    if (framePerStep) PointerFrames();
  }
}

// The lookup happens when the step runs, so it finds objects that earlier steps brought about. A
// null result becomes an error here, and callers can use the reference unchecked.
platform::GameObject& ScriptRunner::Object(const Script& script, const Script::Step& step) const {
  if (step.target.isTile) {
    platform::GameObject* tile = ObjectPath::Tile(session.GetScene(), step.target.column, step.target.row);
    if (!tile) throw ScriptError(script.name, step.line, "no " + step.target.path + " on the board");
    return *tile;
  }
  platform::GameObject* object = ObjectPath::Find(session.GetScene(), step.target.path);
  if (!object) throw ScriptError(script.name, step.line, "no object at " + platform::Excerpt::Quote(step.target.path));
  return *object;
}

glm::vec2 ScriptRunner::ScreenPoint(const Script& script, const Script::Step& step) const {
  // A point is used as written, without a look at the scene.
  if (step.target.isPoint) return step.target.point;
  std::string whyNot;
  if (const auto screen = ScreenLocator::Locate(session.GetScene(), Object(script, step), whyNot)) return *screen;
  throw ScriptError(script.name, step.line, platform::Excerpt::Quote(step.target.path) + " " + whyNot);
}

void ScriptRunner::Expect(const Script& script, const Script::Step& step) const {
  const platform::Json state = State();
  const platform::Json::json_pointer at(step.pointer);
  // The script's own words are cut short; what was found is the game's, and shown whole.
  const std::string want = platform::Excerpt::Of(platform::WriteJson(step.value));
  const std::string where = platform::Excerpt::Of(step.pointer);
  // Checked before the const lookup below, which cannot add a missing key. A missing path fails
  // even when null is expected; to assert absence, point at the parent and give the key as null in
  // an object.
  if (!state.contains(at))
    throw ScriptError(script.name, step.line, "expected " + where + " to be " + want + ", but there is nothing there");
  const platform::Json& actual = state[at];
  if (!Matches(step.value, actual))
    throw ScriptError(script.name, step.line,
                      "expected " + where + " to be " + want + ", found " + platform::WriteJson(actual));
}

}  // namespace app
