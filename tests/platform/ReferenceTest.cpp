/*
 * Exercises Ref through the life of its target: wired, destroyed, cloned and freed with the scene.
 * Recorder supplies two references per component, enough to build links between objects, back to
 * the owner and in cycles. Weak pointers watch the records from outside without keeping them
 * alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"
#include "platform/Scene.h"

using platform::GameObject;
using platform::Ref;
using platform::Scene;
using testing_support::Recorder;

namespace {

TEST(Reference, ReadsNoneOnceItsTargetIsRemovedWhileTheRecordStaysReadable) {
  Scene scene;
  GameObject& object = scene.CreateObject("archer");
  Recorder& archer = object.AddComponent<Recorder>();
  archer.value = 12;
  Ref<Recorder> ref(archer);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref, &archer);

  scene.DestroyImmediate(object);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(ref.Get(), nullptr);
  // The handle compares as none but still holds the record, so its fields can be read; its link to
  // the object is already cut.
  EXPECT_EQ(ref->value, 12);
  EXPECT_EQ(ref->GetGameObject(), nullptr);
}

#ifndef NDEBUG
// Built only without NDEBUG, as the test relies on the read stopping the program.
TEST(ReferenceDeathTest, ReadingAFieldNeverWiredStopsNamingTheTypeTheObjectAndTheField) {
  Scene scene;
  Recorder& holder = scene.CreateObject("holder").AddComponent<Recorder>();
  EXPECT_DEATH((void)holder.target->name,
               "reference to platform::GameObject was read while it points at nothing.*field 2 of "
               "testing_support::Recorder on 'holder'");
}
#endif

TEST(Reference, TwoHandlesToTheSameGoneTargetAreEqualToNone) {
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  Ref<GameObject> first(a), second(a), other(b);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first == other);
  scene.DestroyImmediate(a);
  // A gone target must equal an empty handle but not one to a living object, so equality goes by
  // what each handle reads as now.
  EXPECT_FALSE(first == Ref<GameObject>(b));
  EXPECT_TRUE(first == Ref<GameObject>());
}

TEST(Reference, CloningRemapsReferencesInsideTheTemplateAndKeepsThoseOutside) {
  Scene scene;
  GameObject& outside = scene.CreateObject("board");
  GameObject& unit = scene.CreateTemplate("unit");
  GameObject& bar = scene.CreateObject("healthBar", &unit);
  Recorder& body = unit.AddComponent<Recorder>();
  Recorder& barRecorder = bar.AddComponent<Recorder>();
  // Covers links from parent to child, child to parent and child to the root object, all inside
  // the template, and one that leads out of it.
  body.peer = barRecorder;
  body.target = outside;
  barRecorder.peer = body;
  barRecorder.target = unit;

  // The outside object is also the clone's parent, yet a reference to it must be kept as it is,
  // since it is not part of what is copied.
  GameObject& clone = scene.Instantiate(unit, &outside);
  auto* cloneBody = clone.GetComponent<Recorder>();
  auto* cloneBar = clone.Child(0).GetComponent<Recorder>();
  ASSERT_NE(cloneBody, nullptr);
  ASSERT_NE(cloneBar, nullptr);
  EXPECT_EQ(cloneBody->peer, cloneBar);
  EXPECT_EQ(cloneBar->peer, cloneBody);
  EXPECT_EQ(cloneBar->target, &clone);
  EXPECT_EQ(cloneBody->target, &outside);
  // The template itself is untouched and never runs.
  EXPECT_EQ(body.peer, &barRecorder);
  EXPECT_FALSE(unit.IsInScene());
  EXPECT_FALSE(body.IsActiveAndEnabled());
  EXPECT_TRUE(cloneBody->IsActiveAndEnabled());
}

TEST(Reference, CloningAtAPlacementPlacesTheCloneBeforeItsCreationStep) {
  struct Where : platform::Component {
    glm::vec3 seen{0.0f};
    // Stores the position at creation, so a clone placed only afterwards would leave zero here.
    void OnCreate() override { seen = GetGameObject()->Position(); }
  };
  Scene scene;
  GameObject& original = scene.CreateTemplate("unit");
  original.AddComponent<Where>();
  GameObject& clone = scene.Instantiate(original, {1.0f, 2.0f, 3.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(clone.GetComponent<Where>()->seen, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(Reference, ObjectsThatReferToEachOtherAreFreedWhenDestroyed) {
  std::weak_ptr<platform::Object> first, second, firstObject;
  {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    Recorder& ra = a.AddComponent<Recorder>();
    Recorder& rb = b.AddComponent<Recorder>();
    // The components hold each other and each other's objects, a cycle that would keep all of them
    // alive if destruction did not release the references.
    ra.peer = rb;
    rb.peer = ra;
    ra.target = b;
    rb.target = a;
    first = ra.shared_from_this();
    second = rb.shared_from_this();
    firstObject = a.shared_from_this();

    scene.DestroyImmediate(a);
    // A living holder keeps the dead record readable.
    EXPECT_FALSE(first.expired());
    // rb still holds the destroyed component, whose own link to rb remains readable.
    EXPECT_EQ(rb.peer->peer, &rb);
    // The last living holder goes with b, so all three records must now be freed.
    scene.DestroyImmediate(b);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_TRUE(firstObject.expired());
  }
}

TEST(Reference, TheSceneFreesEverythingWhenItGoes) {
  std::weak_ptr<platform::Object> clone, templateBody;
  {
    Scene scene;
    GameObject& unit = scene.CreateTemplate("unit");
    Recorder& body = unit.AddComponent<Recorder>();
    // The template refers to itself, and its clone will do the same, so neither is freed unless
    // the scene breaks these loops as it goes.
    body.target = unit;
    body.peer = body;
    templateBody = body.shared_from_this();
    Recorder& copy = *scene.Instantiate(unit).GetComponent<Recorder>();
    clone = copy.shared_from_this();
  }
  EXPECT_TRUE(clone.expired());
  EXPECT_TRUE(templateBody.expired());
}

}  // namespace
