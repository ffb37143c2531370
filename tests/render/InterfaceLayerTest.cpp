#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
#include "render/UiTiles.h"

namespace {

using render::PixelRect;
using render::UiDamage;
using render::UiQuads;
using render::UiTiles;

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
  cases[1].expected = {{100, 100, 120, 120}};
  cases[2].change = "the first square moved by half a pixel";
  AddSquare(cases[2].after, 10.5f, 10.0f, 20.0f);
  AddSquare(cases[2].after, 100.0f, 100.0f, 20.0f);
  AddSquare(cases[2].after, 200.0f, 10.0f, 20.0f);
  cases[2].expected = {{10, 10, 31, 30}};
  cases[3].change = "a square added between, the rest the same";
  AddSquare(cases[3].after, 10.0f, 10.0f, 20.0f);
  AddSquare(cases[3].after, 300.0f, 300.0f, 10.0f);
  AddSquare(cases[3].after, 100.0f, 100.0f, 20.0f);
  AddSquare(cases[3].after, 200.0f, 10.0f, 20.0f);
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
  UiDamage::Add(rects, {5, 5, 25, 8});  // joins both
  ASSERT_EQ(rects, (std::vector<PixelRect>{{0, 0, 30, 10}}));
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
    for (const PixelRect& rect : rects) held = held || (rect.x0 <= 100 * i && 100 * i + 10 <= rect.x1);
    EXPECT_TRUE(held) << i;
  }
  EXPECT_GT(area, 0);
}

// A picture of 20x12 texels, tiles of 8: a column of opaque red two tiles high, a translucent grey tile beside it,
// a tile where one texel differs, and the cut tiles at the right and top edges.
TEST(UiTilesTest, TilesSortIntoClearFlatAndMixedAreas) {
  static_assert(UiTiles::SIZE == 8);
  constexpr int width = 20, height = 12;
  constexpr std::uint32_t red = 0xff0000ffu, grey = 0x80404040u, blue = 0xffff0000u;
  std::vector<std::uint32_t> texels(width * height, 0);
  auto fill = [&](int x0, int y0, int x1, int y1, std::uint32_t texel) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) texels[y * width + x] = texel;
  };
  fill(0, 0, 8, 12, red);
  fill(8, 0, 16, 8, grey);
  fill(16, 0, 20, 8, grey);
  texels[3 * width + 18] = blue;  // in the cut tile at the right: mixed, translucent
  fill(16, 8, 20, 12, blue);      // the top right corner: flat and opaque
  UiTiles tiles;
  tiles.Resize(width, height);
  EXPECT_TRUE(tiles.Areas().empty()) << "a new picture is clear";
  tiles.Sort(texels, {0, 0, width, height});
  using Kind = UiTiles::Kind;
  const std::vector<UiTiles::Area> expected = {
      {{0, 0, 8, 12}, Kind::FLAT, true, red},  // two tiles alike, one above the other, make one area
      {{8, 0, 16, 8}, Kind::FLAT, false, grey},
      {{16, 0, 20, 8}, Kind::MIXED, false, 0},
      {{16, 8, 20, 12}, Kind::FLAT, true, blue},
  };
  EXPECT_EQ(tiles.Areas(), expected);

  // Drawn anew where the grey tile was, now clear and no longer an area; the tiles outside stay as they were sorted.
  fill(8, 0, 16, 8, 0);
  fill(0, 0, 8, 12, blue);
  tiles.Sort(texels, {9, 1, 12, 4});
  const std::vector<UiTiles::Area> after = {expected[0], expected[2], expected[3]};
  EXPECT_EQ(tiles.Areas(), after);
}

// A tile drawn anew is laid by its texels, blended, until it has stood still long enough to be read back, and a
// tile that keeps changing is never due. Cleared, a tile is clear at once where nothing is drawn on it again.
TEST(UiTilesTest, TilesDrawnAnewWaitToBeSortedUntilTheyStandStill) {
  constexpr int width = 24, height = 8;
  constexpr std::uint32_t green = 0xff00ff00u;
  const std::vector<std::uint32_t> texels(width * height, green);
  UiTiles tiles;
  tiles.Resize(width, height);
  tiles.Sort(texels, {0, 0, width, height});
  tiles.Cleared({0, 0, 20, 8});  // the left two tiles wholly, the right one cut
  tiles.Drawn({0, 0, 3, 3});     // on the left tile
  using Kind = UiTiles::Kind;
  const std::vector<UiTiles::Area> unsorted = {{{0, 0, 8, 8}, Kind::MIXED, false, 0},
                                               {{16, 0, 24, 8}, Kind::MIXED, false, 0}};
  EXPECT_EQ(tiles.Areas(), unsorted);
  for (int frame = 1; frame < UiTiles::FRAMES_BEFORE_SORTING; ++frame) {
    tiles.Age();
    tiles.Drawn({17, 0, 18, 1});  // keeps changing
    EXPECT_TRUE(tiles.Due().empty()) << frame;
  }
  tiles.Age();
  tiles.Drawn({17, 0, 18, 1});
  const std::vector<PixelRect> due = {{0, 0, 8, 8}};
  EXPECT_EQ(tiles.Due(), due);
  tiles.Sort(texels, due.front());
  const std::vector<UiTiles::Area> left = {{{0, 0, 8, 8}, Kind::FLAT, true, green},
                                           {{16, 0, 24, 8}, Kind::MIXED, false, 0}};
  EXPECT_EQ(tiles.Areas(), left);
  EXPECT_TRUE(tiles.Due().empty());
}

// The shipped game played by script lines, a batch at a time, at a screen of 1280x720.
class GameScreen {
 public:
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
  render::Pixels Draw(render::Renderer& renderer) {
    const render::OffscreenTarget target(kWidth, kHeight);
    target.Bind();
    renderer.Render(session->GetScene(), kWidth, kHeight);
    return target.Read();
  }

  static constexpr int kWidth = 1280, kHeight = 720;

 private:
  testing_support::ScratchFolder data;
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  std::ostringstream dumps;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<app::ScriptRunner> runner;
};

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
// stands still the interface shades no pixel anew, a battle's frame redraws little of it, and what it lays on the
// scene fetches its texels only where they differ within a tile: the clear parts of the picture cost nothing and
// the parts of one colour are laid as that colour.
TEST(InterfaceLayerTest, AStillScreenShadesNoInterfacePixelAnew) {
  struct Case {
    const char* screen;
    std::string lines;
    double mostRedrawn;  // of the screen's pixels, in three frames of four
    double mostSampled;  // of the screen's pixels, fetched from the picture in the last frame
  };
  const Case cases[] = {
      {"planning", kPlanning, 0.0, 0.27},
      {"battle", std::string(kPlanning) + "click Canvas/SafeArea/onGame/btStartBattle\nwait 3\n", 0.02, 0.4},
  };
  constexpr long pixels = static_cast<long>(GameScreen::kWidth) * GameScreen::kHeight;
  testing_support::PictureHarness::Shared();
  for (const Case& c : cases) {
    render::Renderer renderer(ELVENGUARD_FONT);
    GameScreen game;
    game.Play(c.lines);
    game.Draw(renderer);
    EXPECT_EQ(renderer.InterfacePixelsRedrawn(), pixels) << c.screen << ": a new screen is drawn whole";
    EXPECT_LT(renderer.InterfacePixelsComposited() + renderer.InterfacePixelsOpaque(), pixels * 3 / 4)
        << c.screen << ": but laid only where something was drawn on it";
    std::vector<long> redrawn;
    for (int frame = 0; frame < 30; ++frame) {
      game.Play("step\n");
      game.Draw(renderer);
      redrawn.push_back(renderer.InterfacePixelsRedrawn());
      EXPECT_GT(renderer.InterfacePixelsComposited(), 0) << c.screen;
    }
    std::sort(redrawn.begin(), redrawn.end());
    EXPECT_LE(static_cast<double>(redrawn[redrawn.size() * 3 / 4]), c.mostRedrawn * pixels)
        << c.screen << ": three frames in four";
    const long laid = renderer.InterfacePixelsComposited() + renderer.InterfacePixelsOpaque();
    EXPECT_GT(renderer.InterfacePixelsSampled(), 0) << c.screen;
    EXPECT_LT(renderer.InterfacePixelsSampled(), laid) << c.screen << ": some tiles are of one colour";
    EXPECT_LE(static_cast<double>(renderer.InterfacePixelsSampled()), c.mostSampled * pixels) << c.screen;
  }
}

// Drawn anew only where something changed, through presses, drags, texts that change and a panel's fade, the
// picture is the one a renderer that sees the scene for the first time draws.
TEST(InterfaceLayerTest, TheKeptInterfaceLooksAsOneDrawnAfresh) {
  testing_support::PictureHarness::Shared();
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
      // Standing still, the kept picture is read back and laid by tiles, flat ones as their colour.
      {"step\n", UiTiles::FRAMES_BEFORE_SORTING + 1},
      // The purchase panel fades out while it is drawn: a renderer drawing afresh has no afterimage of it.
      {"click Canvas/SafeArea/onGame/btStartBattle\n", 60},
  };
  for (const Batch& batch : batches) {
    game.Play(batch.lines);
    game.Draw(kept);
    for (int frame = 0; frame < batch.drawnFrames; ++frame) {
      game.Play("step\n");
      game.Draw(kept);
    }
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
