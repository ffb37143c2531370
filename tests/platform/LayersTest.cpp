/*
 * Checks that layer names and numbers map to each other, for a built-in layer and for one that a
 * game names.
 */
#include "platform/Layers.h"

#include <gtest/gtest.h>

using platform::Layers;

TEST(LayersTest, AGameNamesItsOwnLayersBesideTheEnginesThree) {
  EXPECT_EQ(Layers::NameToLayer("UI"), Layers::UI);
  EXPECT_EQ(Layers::NameToLayer("Water"), -1);
  EXPECT_EQ(Layers::LayerToName(7), "");
  // An unnamed layer is not found by the empty name.
  EXPECT_EQ(Layers::NameToLayer(""), -1);

  Layers::SetName(7, "Water");
  EXPECT_EQ(Layers::NameToLayer("Water"), 7);
  EXPECT_EQ(Layers::LayerToName(7), "Water");
  EXPECT_EQ(Layers::GetMask({"Water", "UI"}), (platform::LayerMask{1} << 7) | (platform::LayerMask{1} << Layers::UI));
  // Names are static state, so layer 7 is made nameless again.
  Layers::SetName(7, "");
}
