/*
 * Checks that an interface redrawn only where it changed costs little and still looks as if drawn
 * whole. The tests of UiDamage hand it quads and rectangles directly and compare the resulting
 * areas. The others run the game through GameScreen, which plays script lines into one lasting
 * session and draws its scene with whichever renderer it is given. What is kept from frame to
 * frame belongs to the renderer, so a used one and a new one can draw the same moment and be
 * compared. The shared harness is called before the first renderer is made, since drawing needs
 * its context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/ScratchFolder.h"
#include "PictureHarness.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"
#include "platform/Screen.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/UiDamage.h"

namespace {

using render::PixelRect;
using render::UiDamage;
using render::UiQuads;

// A square is two triangles along one diagonal, added in a single call. Equal arguments give equal
// vertices, so a test changes just the property it passes differently.
void AddSquare(UiQuads& quads, float x, float y, float size, float red = 1.0f,
               UiQuads::Paint paint = UiQuads::Paint::FLAT) {
  auto corner = [&](float cx, float cy) -> UiQuads::Vertex {
    return {{cx, cy, 0.0f}, {0.0f, 0.0f}, {red, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
  };
  quads.Add({corner(x, y), corner(x + size, y), corner(x + size, y + size), corner(x, y), corner(x + size, y + size),
             corner(x, y + size)},
            paint, 0);
}

TEST(UiDamageTest, OnlyWhereQuadsChangedIsDrawnAnew) {
  UiQuads before;
  AddSquare(before, 10.0f, 10.0f, 20.0f);
  AddSquare(before, 100.0f, 100.0f, 20.0f);
  AddSquare(before, 200.0f, 10.0f, 20.0f);
  struct Case {
    const char* change;
    UiQuads after;
    std::vector<PixelRect> expected;
  };
  std::vector<Case> cases(5);
  cases[0] = {"nothing", before, {}};
  cases[1].change = "the middle square recoloured";
  AddSquare(cases[1].after, 10.0f, 10.0f, 20.0f);
  AddSquare(cases[1].after, 100.0f, 100.0f, 20.0f, 0.5f);
  AddSquare(cases[1].after, 200.0f, 10.0f, 20.0f);
  // The right and top edges are exclusive: a square of 20 at 100 covers the pixels 100 to 119.
  cases[1].expected = {{100, 100, 120, 120}};
  cases[2].change = "the first square moved by half a pixel";
  AddSquare(cases[2].after, 10.5f, 10.0f, 20.0f);
  AddSquare(cases[2].after, 100.0f, 100.0f, 20.0f);
  AddSquare(cases[2].after, 200.0f, 10.0f, 20.0f);
  // Both the old and the new place must be drawn, widened to whole pixels: 10 to 30 joined with
  // 10.5 to 30.5 gives 10 to 31.
  cases[2].expected = {{10, 10, 31, 30}};
  cases[3].change = "a square added between, the rest the same";
  AddSquare(cases[3].after, 10.0f, 10.0f, 20.0f);
  AddSquare(cases[3].after, 300.0f, 300.0f, 10.0f);
  AddSquare(cases[3].after, 100.0f, 100.0f, 20.0f);
  AddSquare(cases[3].after, 200.0f, 10.0f, 20.0f);
  // The added square pushes the later ones back by one position in the list. Compared position by
  // position they would all count as changed, yet only the new one may.
  cases[3].expected = {{300, 300, 310, 310}};
  cases[4].change = "the same place in another shader";
  AddSquare(cases[4].after, 10.0f, 10.0f, 20.0f);
  AddSquare(cases[4].after, 100.0f, 100.0f, 20.0f, 1.0f, UiQuads::Paint::SOLID);
  AddSquare(cases[4].after, 200.0f, 10.0f, 20.0f);
  cases[4].expected = {{100, 100, 120, 120}};
  for (const Case& c : cases) EXPECT_EQ(UiDamage::Between(before, c.after, 400, 400), c.expected) << c.change;
}

TEST(UiDamageTest, RectanglesMergeWhereTheyOverlapAndStayFew) {
  std::vector<PixelRect> rects;
  UiDamage::Add(rects, {0, 0, 10, 10});
  UiDamage::Add(rects, {20, 0, 30, 10});
  // It reaches from inside the first to inside the second, so all three become one rectangle,
  // which also takes in the gap from 10 to 20.
  UiDamage::Add(rects, {5, 5, 25, 8});  // joins both
  ASSERT_EQ(rects, (std::vector<PixelRect>{{0, 0, 30, 10}}));
  // These squares lie at 100 to 110, 200 to 210 and so on up to 1010. None overlaps another, so
  // only the limit on their number can make them merge.
  for (int i = 1; i <= 10; ++i) UiDamage::Add(rects, {100 * i, 0, 100 * i + 10, 10});
  EXPECT_LE(rects.size(), UiDamage::MOST_RECTANGLES);
  long area = 0;
  for (std::size_t a = 0; a < rects.size(); ++a) {
    area += rects[a].Area();
    for (std::size_t b = a + 1; b < rects.size(); ++b) EXPECT_FALSE(rects[a].Overlaps(rects[b]));
  }
  // Every square is still held.
  for (int i = 1; i <= 10; ++i) {
    bool held = false;
    // Merging may enlarge a rectangle but must not lose a square. Comparing x is enough, because
    // all the squares span the same 0 to 10 in y.
    for (const PixelRect& rect : rects) held = held || (rect.x0 <= 100 * i && 100 * i + 10 <= rect.x1);
    EXPECT_TRUE(held) << i;
  }
  EXPECT_GT(area, 0);
}

TEST(UiDamageTest, SubtractingAHoleLeavesWhatIsAroundIt) {
  const PixelRect rect{0, 0, 100, 50};
  struct Case {
    PixelRect hole;
    long area;  // what is left
  };
  // In turn, the hole lies inside and takes 20 x 20, covers everything, touches only the exclusive
  // right edge and takes nothing, and cuts off a corner of 10 x 10.
  const Case cases[] = {{{20, 10, 40, 30}, 5000 - 400},
                        {{-5, -5, 200, 200}, 0},
                        {{100, 0, 120, 50}, 5000},
                        {{90, 40, 150, 80}, 5000 - 100}};
  for (const Case& c : cases) {
    std::vector<PixelRect> rects{rect};
    UiDamage::Subtract(rects, c.hole);
    long area = 0;
    for (std::size_t a = 0; a < rects.size(); ++a) {
      area += rects[a].Area();
      EXPECT_FALSE(rects[a].Overlaps(c.hole));
      EXPECT_EQ(rects[a].Union(rect), rect);
      for (std::size_t b = a + 1; b < rects.size(); ++b) EXPECT_FALSE(rects[a].Overlaps(rects[b]));
    }
    // The pieces lie within the rectangle, clear of the hole and of each other, so the right sum
    // of areas means they cover exactly what is left.
    EXPECT_EQ(area, c.area) << c.hole.x0 << " " << c.hole.y0;
  }
}

// The shipped game played by script lines, a batch at a time, at a screen of 1280x720.
class GameScreen {
 public:
  // The screen gets its size before the session is built, and the session exists before the runner
  // that is given a reference to it.
  GameScreen() {
    platform::Screen::Reset();
    platform::Screen::SetResolution(kWidth, kHeight);
    app::CommandLine commandLine;
    commandLine.mode = app::CommandLine::Mode::RUN;
    commandLine.dataDir = data.path.string();
    session = std::make_unique<app::GameSession>(app::GameSetup::Prepare(commandLine), &sounds);
    runner = std::make_unique<app::ScriptRunner>(*session, log, sounds, dumps);
  }
  // The pointer stays where the last lines left it, pressed or not.
  void Play(const std::string& lines) {
    runner->Play(app::Script::Parse(lines, "the test's lines", app::ScriptRunner::FRAME_TIME));
  }
  // Time does not advance here, so two calls without a Play between them draw the same state. Each
  // call has a new target, which carries nothing over from the last picture.
  render::Pixels Draw(render::Renderer& renderer) {
    const render::OffscreenTarget target(kWidth, kHeight);
    target.Bind();
    renderer.Render(session->GetScene(), kWidth, kHeight);
    return target.Read();
  }

  static constexpr int kWidth = 1280, kHeight = 720;

 private:
  // Members are destroyed in reverse order: the runner goes before the session, and both go before
  // the log, sounds and dumps they were handed.
  testing_support::ScratchFolder data;
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  std::ostringstream dumps;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<app::ScriptRunner> runner;
};

// Each purchase is a press on a unit's button, a move to a tile and a release. The wait lets time
// pass before a test starts to measure.
const char* const kPlanning = R"(step
level 1 500
step
down Canvas/SafeArea/pnlUnitSelection/btInfantary
move tile 3 2 4
up
down Canvas/SafeArea/pnlUnitSelection/btArcher
move tile 2 3 4
up
wait 1
)";

// What the continuous-integration run checks of the interface's cost, free of the machine's load: once a screen
// stands still the interface shades no pixel anew, and a battle's frame redraws little of it.
TEST(InterfaceLayerTest, AStillScreenShadesNoInterfacePixelAnew) {
  struct Case {
    const char* screen;
    std::string lines;
    double mostRedrawn;  // of the screen's pixels, in three frames of four
  };
  const Case cases[] = {
      {"planning", kPlanning, 0.0},
      {"battle", std::string(kPlanning) + "click Canvas/SafeArea/onGame/btStartBattle\nwait 3\n", 0.02},
  };
  testing_support::PictureHarness::Shared();
  for (const Case& c : cases) {
    // A new renderer for each case has kept nothing yet, which is why its first picture must count
    // all 1280 x 720 pixels.
    render::Renderer renderer(ELVENGUARD_FONT);
    GameScreen game;
    game.Play(c.lines);
    game.Draw(renderer);
    EXPECT_EQ(renderer.InterfacePixelsRedrawn(), static_cast<long>(GameScreen::kWidth) * GameScreen::kHeight)
        << c.screen << ": a new screen is drawn whole";
    std::vector<long> redrawn;
    for (int frame = 0; frame < 30; ++frame) {
      game.Play("step\n");
      game.Draw(renderer);
      redrawn.push_back(renderer.InterfacePixelsRedrawn());
      // Without this, an interface that was not drawn at all would also count as redrawing
      // nothing.
      EXPECT_GT(renderer.InterfacePixelsComposited(), 0) << c.screen;
    }
    std::sort(redrawn.begin(), redrawn.end());
    // Of 30 sorted counts this is the one at index 22, so 23 frames must keep to the limit and the
    // other 7 may exceed it. In battle the limit is 0.02 x 921600, or 18432 pixels.
    EXPECT_LE(static_cast<double>(redrawn[redrawn.size() * 3 / 4]),
              c.mostRedrawn * GameScreen::kWidth * GameScreen::kHeight)
        << c.screen << ": three frames in four";
  }
}

// Drawn anew only where something changed, through presses, drags, texts that change and a panel's fade, the
// picture is the one a renderer that sees the scene for the first time draws.
TEST(InterfaceLayerTest, TheKeptInterfaceLooksAsOneDrawnAfresh) {
  testing_support::PictureHarness::Shared();
  // One renderer and one game last through all the batches, so a spot left stale by an early batch
  // can still show up in a later comparison.
  render::Renderer kept(ELVENGUARD_FONT);
  GameScreen game;
  struct Batch {
    const char* lines;
    int drawnFrames;  // run after the lines, each drawn, as the window draws them
  };
  const Batch batches[] = {
      {"step\nlevel 1 500\nstep\n", 0},
      {"down Canvas/SafeArea/pnlUnitSelection/btInfantary\n", 0},  // pressed
      {"move tile 3 2 4\n", 0},                                    // dragged over the board
      {"up\n", 2},                                                 // bought: the gold shown falls
      {"down Canvas/SafeArea/pnlUnitSelection/btCavalry\nmove tile 3 3 4\nup\n", 3},
      {"drag Canvas/SafeArea/onGame/CameraControls/sliderCameraZoomer 40 0 4\n", 0},
      // The purchase panel fades out while it is drawn: a renderer drawing afresh has no afterimage of it.
      {"click Canvas/SafeArea/onGame/btStartBattle\n", 60},
  };
  for (const Batch& batch : batches) {
    game.Play(batch.lines);
    game.Draw(kept);
    for (int frame = 0; frame < batch.drawnFrames; ++frame) {
      // Drawing every step takes the kept picture through the states in between, where a fading
      // panel could leave traces.
      game.Play("step\n");
      game.Draw(kept);
    }
    // No step is played between these two pictures, so any difference comes from what the kept
    // renderer did not draw anew.
    const render::Pixels incremental = game.Draw(kept);
    render::Renderer fresh(ELVENGUARD_FONT);
    const render::Pixels whole = game.Draw(fresh);
    int differing = 0;
    for (int y = 0; y < GameScreen::kHeight; ++y)
      for (int x = 0; x < GameScreen::kWidth; ++x) differing += incremental.At(x, y) != whole.At(x, y);
    EXPECT_EQ(differing, 0) << "after: " << batch.lines;
  }
}

}  // namespace
