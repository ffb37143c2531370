// A parsed test script for the scripted runner: one step per line of the language in docs/scripting.md.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/CalendarDate.h"
#include "platform/Json.h"
#include "platform/Rect.h"
#include "platform/Screen.h"

namespace app {

class Script {
 public:
  enum class Op {
    SCREEN,
    SAFE_AREA,
    ORIENTATION,
    MOBILE,
    STEP,
    WAIT,
    DOWN,
    MOVE,
    UP,
    CLICK,
    DRAG,
    CALL,
    DUMP,
    EXPECT,
    LEVEL,
    COLLECT,
    BLACKSMITH,
    LINK,
    FOCUS,
    DATE
  };

  // Where the pointer goes: a screen point, or the object at a path (a widget's centre, a scene object's place).
  struct Target {
    bool given = false;
    bool isPoint = false;
    glm::vec2 point{0.0f};
    std::string path;
    bool isTile = false;  // a board tile by column and row
    int column = 0;
    int row = 0;
  };

  struct Step {
    Op op = Op::DUMP;
    int line = 0;
    int frames = 1;          // STEP, WAIT, MOVE, DRAG
    Target target;           // DOWN, MOVE, UP, CLICK, DRAG
    glm::vec2 offset{0.0f};  // DRAG
    glm::vec2 size{0.0f};    // SCREEN
    platform::Rect rect;     // SAFE_AREA
    platform::ScreenOrientation orientation = platform::ScreenOrientation::PORTRAIT;
    bool flag = false;      // MOBILE; FOCUS: gained
    std::string operation;  // CALL, with the target's path; LINK: the link or code
    std::string pointer;    // EXPECT
    platform::Json value;   // EXPECT
    int number = 0;         // LEVEL: the story level from 1; COLLECT: the blue gold
    bool queued = false;    // DOWN, MOVE, UP: the events wait for the next frame that runs
    // LEVEL: the red gold to plan with instead of the level's budget.
    std::optional<int> redGold;
    std::optional<platform::CalendarDate> date;  // DATE
  };

  static constexpr int DEFAULT_DRAG_FRAMES = 10;

  // Throws ScriptError naming `name` and the line of the first malformed line.
  static Script Parse(const std::string& text, const std::string& name, float frameTime);

  std::string name;
  std::vector<Step> steps;
};

}  // namespace app
