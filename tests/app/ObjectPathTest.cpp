/*
 * Checks the text paths that lead to scene objects: names joined by slashes from a root object
 * downwards, where a path that fits nothing gives null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ObjectPath.h"

using app::ObjectPath;
using platform::GameObject;

namespace {

TEST(ObjectPath, SiblingsOfOneNameAreToldApartByTheirNumber) {
  platform::Scene scene;
  GameObject& board = scene.CreateObject("Board");
  GameObject& first = scene.CreateObject("Tile", &board);
  scene.CreateObject("Wall", &board);
  GameObject& second = scene.CreateObject("Tile", &board);
  GameObject& unit = scene.CreateObject("Unit", &second);
  scene.CreateTemplate("Template");

  // Numbers count only siblings of the same name, so the Wall in between still leaves the second
  // Tile at #2.
  EXPECT_THAT(ObjectPath::Keys(board.Children()), testing::ElementsAre("Tile", "Wall", "Tile#2"));
  EXPECT_EQ(ObjectPath::Find(scene, "Board"), &board);
  EXPECT_EQ(ObjectPath::Find(scene, "Board/Tile"), &first);
  EXPECT_EQ(ObjectPath::Find(scene, "Board/Tile#1"), &first);
  EXPECT_EQ(ObjectPath::Find(scene, "Board/Tile#2/Unit"), &unit);
  for (const char* missing : {"Board/Tile#3", "Board/Tile#0", "Tile", "Board/", "", "Template", "Board/Tile/Unit"})
    EXPECT_EQ(ObjectPath::Find(scene, missing), nullptr) << missing;
}

}  // namespace
