// The game in its real window loop, unseen (SDL's offscreen driver), fed through SDL's own event queue as the desktop
// and the phone feed it: what the window does with a hand, not only what the scripted runner does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "app/GameSetup.h"
#include "app/ObjectPath.h"
#include "app/ScreenLocator.h"
#include "app/ScriptShortcuts.h"
#include "app/WindowedGame.h"
#include "board/DeskManager.h"
#include "platform/AppFocus.h"
#include "platform/Screen.h"

namespace {

enum class Hand { MOUSE, FINGER };

class WindowLoop : public testing::Test {
 protected:
  void SetUp() override {
    // The drivers must be chosen before the game is made, as SDL reads these variables when it
    // starts video and audio. The last argument overwrites a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Screen and focus are static state, so they are reset before each test lest an earlier one
    // leaves its values behind.
    platform::Screen::Reset();
    platform::AppFocus::Reset();
    app::CommandLine commandLine;
    commandLine.dataDir = data.path.string();
    game = std::make_unique<app::WindowedGame>(app::GameSetup::Prepare(commandLine), std::chrono::steady_clock::now());
    // The handle is borrowed from the current GL context; the fixture never destroys it.
    window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    Frames(2);
    app::ScriptShortcuts::Level(game->Session().Parts(), 1, 1000);
    Frames(2);
  }

  void Frames(int count) {
    // A failed ASSERT leaves only this function, and the calling test goes on with its next line.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(game->DesktopFrame());
  }

  // Where SDL reports an object: window units from the top left.
  glm::vec2 WindowPoint(const platform::GameObject& object) {
    std::string whyNot;
    const auto screen = app::ScreenLocator::Locate(game->Session().GetScene(), object, whyNot);
    EXPECT_TRUE(screen) << object.name << " " << whyNot;
    int width = 1, height = 1, drawableWidth = 1, drawableHeight = 1;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    // An object that can't be located has already failed the test above; the zero point just lets
    // the conversion finish. With a 400 × 800 window and an 800 × 1600 drawable, (200, 1200) from
    // the bottom left becomes (100, 200) from the top left.
    const glm::vec2 at = screen.value_or(glm::vec2(0.0f));
    return {
        at.x * static_cast<float>(width) / static_cast<float>(drawableWidth),
        (static_cast<float>(drawableHeight) - at.y) * static_cast<float>(height) / static_cast<float>(drawableHeight)};
  }

  platform::GameObject& At(const std::string& path) {
    platform::GameObject* object = app::ObjectPath::Find(game->Session().GetScene(), path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }

  // A press, moves or a release of the hand, put into SDL's queue; the next frame pumps it with what else waits.
  void Push(Hand hand, Uint32 mouseType, glm::vec2 at) {
    SDL_Event event{};
    if (hand == Hand::MOUSE) {
      event.type = mouseType;
      if (mouseType == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(at.x);
        event.motion.y = static_cast<Sint32>(at.y);
        event.motion.state = SDL_BUTTON_LMASK;
      } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = mouseType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
      }
    } else {
      int width = 1, height = 1;
      SDL_GetWindowSize(window, &width, &height);
      // The mouse types double as names for the phases of a touch: down and motion map to their
      // finger events, and whatever else is passed becomes a finger up.
      event.type = mouseType == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                   : mouseType == SDL_MOUSEMOTION   ? SDL_FINGERMOTION
                                                    : SDL_FINGERUP;
      event.tfinger.touchId = 1;
      // Press, moves and release carry the same ids, so that they count as one finger's.
      event.tfinger.fingerId = 7;
      // SDL gives touch positions as shares of the window: x = 100 in a window 400 wide is sent as
      // 0.25.
      event.tfinger.x = at.x / static_cast<float>(width);
      event.tfinger.y = at.y / static_cast<float>(height);
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  int AllyUnits() { return game->Session().Parts().battlefield.board.deskManager->allyUnits->ChildCount(); }

  // Declared before the game, so the folder is destroyed after it.
  testing_support::ScratchFolder data;
  std::unique_ptr<app::WindowedGame> game;
  SDL_Window* window = nullptr;
};

class WindowLoopHands : public WindowLoop, public testing::WithParamInterface<Hand> {};

TEST_P(WindowLoopHands, AFlickFromAUnitButtonWhosePressAndMovesArriveTogetherBuysTheUnit) {
  const glm::vec2 button = WindowPoint(At("Canvas/SafeArea/pnlUnitSelection/btArcher"));
  const glm::vec2 tile = WindowPoint(*app::ObjectPath::Tile(game->Session().GetScene(), 1, 2));
  // No frame runs between the press and the moves, so they wait in the queue together. From (100,
  // 700) to a tile at (300, 300) the moves go to (150, 600), (200, 500) and the tile itself.
  Push(GetParam(), SDL_MOUSEBUTTONDOWN, button);
  for (float share : {0.25f, 0.5f, 1.0f}) Push(GetParam(), SDL_MOUSEMOTION, button + share * (tile - button));
  Frames(3);
  // The release is queued only after three frames have handled the drag, so it reaches the game
  // apart from the moves.
  Push(GetParam(), SDL_MOUSEBUTTONUP, tile);
  Frames(2);
  EXPECT_EQ(AllyUnits(), 1);
}

TEST_P(WindowLoopHands, ATapWhosePressAndReleaseArriveTogetherStillClicks) {
  const glm::vec2 start = WindowPoint(At("Canvas/SafeArea/onGame/btStartBattle"));
  // Both events wait for the same frame: a loop that only looked at whether the hand is down once
  // a frame would miss this tap.
  Push(GetParam(), SDL_MOUSEBUTTONDOWN, start);
  Push(GetParam(), SDL_MOUSEBUTTONUP, start);
  Frames(3);
  // The start was pressed: with all the red gold unspent, the game asks before the battle.
  EXPECT_TRUE(At("Canvas/SafeArea/onGame/pnlUnspentGold").ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, WindowLoopHands, testing::Values(Hand::MOUSE, Hand::FINGER),
                         [](const testing::TestParamInfo<Hand>& info) {
                           // Names the two runs of each test in the output, which would otherwise
                           // carry the parameter's index.
                           return info.param == Hand::MOUSE ? "Mouse" : "Finger";
                         });

TEST_F(WindowLoop, ClosingTheWindowEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  // Calls DesktopFrame directly, since Frames would fail on the false that is expected here.
  EXPECT_FALSE(game->DesktopFrame());
}

}  // namespace
