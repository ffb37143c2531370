#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "ScratchFolder.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace {

// Every object of a tree, components included, with how many holders keep it alive.
struct Holding {
  std::string part;
  long holders;
};

void CountHolders(const platform::GameObject& object, std::vector<Holding>& out) {
  // One holder less: the count taken here.
  out.push_back({"'" + object.name + "'", object.shared_from_this().use_count() - 1});
  for (const auto& component : object.Components())
    out.push_back({platform::TypeName(typeid(*component)) + " on '" + object.name + "'",
                   component->shared_from_this().use_count() - 1});
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CountHolders(object.Child(i), out);
}

// A reference that a component forgets to list is copied into the clone unmapped and keeps pointing into the
// template: the clone then holds one of the template's parts, which shows as one holder more.
TEST(TemplateClone, NoCloneOfAnyTemplateHoldsAPartOfItsTemplate) {
  testing_support::ScratchDataFolder data;
  const auto content = content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets");
  platform::Scene scene;
  content::GameScene::Build(scene, content);
  // Clones wait under an inactive parent, so none of their steps runs and nothing else takes hold of anything.
  platform::GameObject& shelf = scene.CreateObject("Shelf");
  shelf.SetActive(false);

  const auto templates = scene.Templates();
  ASSERT_FALSE(templates.empty());
  for (const auto& original : templates) {
    SCOPED_TRACE("template '" + original->name + "'");
    std::vector<Holding> before;
    CountHolders(*original, before);
    platform::GameObject& clone = scene.Instantiate(*original, &shelf);
    std::vector<Holding> after;
    CountHolders(*original, after);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(after[i].holders, before[i].holders) << "the clone still holds the template's " << before[i].part;
    scene.DestroyImmediate(clone);
  }
}

}  // namespace
