/*
 * Checks that a HitFlash brightens the parts of a unit's model when the unit's health falls, then
 * restores their colours. The flash compares health from frame to frame, so the tests run a few
 * frames first, change the health directly and step the scene again to see the result.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "battle/HitFlash.h"
#include "battle/UnitManager.h"
#include "platform/GameObject.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"
#include "platform/Visual.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec4 kSide{0.2f, 0.4f, 0.8f, 1.0f};
// The brightness scales red, green and blue; alpha stays 1.
const glm::vec4 kBrightSide{0.2f * HitFlash::BRIGHTNESS, 0.4f * HitFlash::BRIGHTNESS, 0.8f * HitFlash::BRIGHTNESS,
                            1.0f};
const glm::vec4 kSkin{0.9f, 0.8f, 0.7f, 1.0f};

// A unit cloned from a template as the board makes them: an inert unit component and a model of three parts, one
// of them deeper down, with the flash on the model.
struct Unit {
  platform::Scene scene;
  platform::GameObject* unit = nullptr;
  UnitManager* manager = nullptr;

  Unit() {
    platform::GameObject& original = scene.CreateTemplate("unit");
    original.AddComponent<platform::NavigationAgent>();  // the unit component steers one
    auto& record = original.AddComponent<UnitManager>();
    record.SetEnabled(false);
    record.health = 50;
    platform::GameObject& model = scene.CreateObject("Model", &original);
    // Refers to the template's record. After cloning, the flash has to follow the clone's own
    // record, since the tests lower the health of the clone.
    model.AddComponent<HitFlash>().unitManager = record;
    scene.CreateObject("Body", &model).AddComponent<platform::Visual>().colour = kSide;
    platform::GameObject& head = scene.CreateObject("Head", &model);
    // Differs from the body and hood, so giving one shared colour back to the whole model would
    // fail.
    head.AddComponent<platform::Visual>().colour = kSkin;
    scene.CreateObject("Hood", &head).AddComponent<platform::Visual>().colour = kSide;
    unit = &scene.Instantiate(original);
    manager = unit->GetComponent<UnitManager>();
  }

  glm::vec4 Colour(const char* path) const { return unit->Find(path)->GetComponent<platform::Visual>()->colour; }
  bool Flashing() const { return unit->Find("Model")->GetComponent<HitFlash>()->Flashing(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
  }
};

TEST(HitFlash, ALossOfHealthBrightensEveryPartForAMomentAndThenGivesBackItsOwnColour) {
  Unit unit;
  // Lets the flash see the health of 50 first, so that 38 counts as a loss.
  unit.Frames(3);
  EXPECT_FALSE(unit.Flashing()) << "standing unhurt";
  EXPECT_EQ(unit.Colour("Model/Body"), kSide);

  unit.manager->health = 38;
  unit.Frames(1);
  EXPECT_TRUE(unit.Flashing());
  EXPECT_EQ(unit.Colour("Model/Body"), kBrightSide);
  EXPECT_EQ(unit.Colour("Model/Head/Hood"), kBrightSide) << "parts deeper down flash too";

  // The cast drops any fraction of a frame, so one extra frame carries the time past the end of
  // the flash.
  unit.Frames(static_cast<int>(HitFlash::FLASH_SECONDS / kFrame) + 1);
  EXPECT_FALSE(unit.Flashing());
  EXPECT_EQ(unit.Colour("Model/Body"), kSide);
  EXPECT_EQ(unit.Colour("Model/Head"), kSkin);
  EXPECT_EQ(unit.Colour("Model/Head/Hood"), kSide);

  // Above both the last value of 38 and the starting 50.
  unit.manager->health = 60;
  unit.Frames(1);
  EXPECT_FALSE(unit.Flashing()) << "health that rises is no hit";
}

TEST(HitFlash, TheKillingBlowFlashesThoughTheUnitComponentGoesAtOnce) {
  Unit unit;
  unit.Frames(2);
  unit.manager->health = -4;
  // The component is gone before the next frame, so the flash has to notice the fall from 50 to -4
  // without a live unit to read in that frame.
  unit.scene.DestroyImmediate(*unit.manager);
  unit.Frames(1);
  EXPECT_TRUE(unit.Flashing());
  unit.Frames(static_cast<int>(HitFlash::FLASH_SECONDS / kFrame) + 1);
  EXPECT_EQ(unit.Colour("Model/Body"), kSide);
}

}  // namespace
