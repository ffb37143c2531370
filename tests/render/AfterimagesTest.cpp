#include "render/Afterimages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using render::Afterimages;
using render::UiQuads;

// Draws frames of fading elements, one quad each, the way the interface pass does: an element's quads hold those of
// the elements inside it.
class Frames {
 public:
  struct Element {
    int id;
    const Element* outer;
  };

  Afterimages afterimages;

  void Draw(const std::vector<const Element*>& shown, float elapsed = 0.0f) {
    UiQuads frame;
    afterimages.BeginFrame(elapsed, 400, 300);
    for (const Element* element : shown) {
      UiQuads::Vertex corner{{static_cast<float>(element->id), 0.0f, 0.0f}, {}, glm::vec4(1.0f), {}};
      frame.Add({corner, corner, corner, corner, corner, corner}, render::UiQuads::Paint::SOLID, 0);
    }
    // Outer elements end after those inside them, as a walk of the hierarchy does.
    for (std::size_t i = shown.size(); i-- > 0;) {
      const std::size_t end = Extent(shown, i);
      afterimages.Drawn(shown[i], shown[i]->outer, 0.2f, i * 6, end * 6);
    }
    afterimages.EndFrame();
    afterimages.Keep(frame);
  }

  // The quads the afterimages draw, and with what alpha.
  std::vector<float> Drawn() const {
    UiQuads out;
    afterimages.AddTo(out);
    std::vector<float> alphas;
    for (std::size_t i = 0; i < out.vertices.size(); i += 6) alphas.push_back(out.vertices[i].colour.w);
    return alphas;
  }

 private:
  // Elements are listed outer first; those inside follow it.
  static std::size_t Extent(const std::vector<const Element*>& shown, std::size_t i) {
    std::size_t end = i + 1;
    auto inside = [&](const Element* element) {
      for (const Element* above = element->outer; above; above = above->outer)
        if (above == shown[i]) return true;
      return false;
    };
    while (end < shown.size() && inside(shown[end])) ++end;
    return end;
  }
};

// A panel that goes with the screen holding it leaves one afterimage, the screen's, which holds the panel's picture;
// a panel hidden on its own fades by itself. Nothing is kept for what was never drawn.
TEST(Afterimages, AnElementInsideOneThatWentFadesWithItsOuterAfterimage) {
  const Frames::Element screen{1, nullptr}, panel{2, &screen}, never{3, nullptr};
  Frames frames;
  frames.Draw({&screen, &panel});
  frames.Draw({});
  EXPECT_EQ(frames.afterimages.Count(), 1u);
  EXPECT_FLOAT_EQ(frames.afterimages.Alpha(&screen), 1.0f);
  EXPECT_EQ(frames.Drawn(), (std::vector<float>{1.0f, 1.0f})) << "the screen's quad and its panel's";
  EXPECT_FLOAT_EQ(frames.afterimages.Alpha(&never), 0.0f);

  frames.Draw({&screen, &panel});
  EXPECT_EQ(frames.afterimages.Count(), 0u) << "shown again";
  frames.Draw({&screen}, 0.05f);
  EXPECT_EQ(frames.afterimages.Count(), 1u);
  EXPECT_FLOAT_EQ(frames.afterimages.Alpha(&panel), 1.0f);
  frames.Draw({&screen}, 0.05f);
  EXPECT_EQ(frames.Drawn(), (std::vector<float>{0.75f})) << "only the panel's quad, a quarter through its fade";
}

// Shown and hidden over and over, the afterimages never outlive their fade: a long session keeps nothing.
TEST(Afterimages, NothingIsKeptOnceTheFadesAreOver) {
  const Frames::Element screen{1, nullptr}, panel{2, &screen};
  Frames frames;
  for (int i = 0; i < 1000; ++i) {
    frames.Draw({&screen, &panel}, 0.01f);
    frames.Draw({&screen}, 0.01f);
  }
  EXPECT_EQ(frames.afterimages.Count(), 1u);
  frames.Draw({&screen}, 0.2f);
  EXPECT_EQ(frames.afterimages.Count(), 0u);
  EXPECT_TRUE(frames.Drawn().empty());
}

}  // namespace
