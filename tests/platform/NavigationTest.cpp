/*
 * Checks that agents find their way over a navigation mesh built from boxes, and that they join,
 * leave and survive changes to the crowd. Most tests start from a board whose constructor lays out
 * tiles and builds the mesh; they add agents, give them destinations and run frames, since the
 * agents move only as the scene runs. The later tests rebuild the mesh, take it from a store, make
 * the build fail or let the crowd outgrow its first capacity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Navigation.h"
#include "platform/NavigationAgent.h"
#include "platform/NavigationMeshStore.h"
#include "platform/Scene.h"

using platform::BoxCollider;
using platform::GameObject;
using platform::Navigation;
using platform::NavigationAgent;
using platform::NavigationBox;
using platform::Scene;

namespace {

// Fifty frames make one second, so a limit such as 50 * 20 below means twenty seconds.
constexpr float kFrame = 1.0f / 50.0f;
constexpr float kPitch = 1.02f;

// The mesh lies within a voxel's height of the ground, so arrival is judged on the ground plane.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A board of 8 columns of 7 tiles, one unit wide with small gaps, tops at y = 0; a wall of
// obstacle tiles across column 3 leaves only its last tile open.
struct Board {
  Scene scene;
  // Taken from the scene, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  Navigation& navigation = scene.System<Navigation>();
  std::vector<NavigationBox> ground;
  std::vector<NavigationBox> obstacles;

  // Columns run along x and rows along z; tile (6, 0), for instance, is centred at x = 6.12, z =
  // 0.
  static glm::vec3 Tile(int column, int row) { return {column * kPitch, 0.0f, row * kPitch}; }

  Board() {
    // Goes column by column, an order that code picking tiles from the end of the ground list
    // relies on. Of the 56 tiles, the six at column 3, rows 0 to 5, become obstacles and 50 remain
    // as ground.
    for (int column = 0; column < 8; ++column)
      for (int row = 0; row < 7; ++row) {
        GameObject& tile = scene.CreateObject("tile");
        tile.localPosition = Tile(column, row);
        auto& box = tile.AddComponent<BoxCollider>();
        // A box 0.2 high centred 0.1 below its object has its top at the object's own height, y =
        // 0.
        box.center = {0.0f, -0.1f, 0.0f};
        box.size = {1.0f, 0.2f, 1.0f};
        (column == 3 && row < 6 ? obstacles : ground).push_back(NavigationBox::Of(box));
      }
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // build is recorded and the test goes on.
    EXPECT_TRUE(navigation.Build(ground, obstacles));
  }

  // The position is set before the agent is added, so the agent joins the mesh where the unit is
  // meant to stand. The scene owns the unit and the agent.
  NavigationAgent& AddAgent(const glm::vec3& position) {
    GameObject& unit = scene.CreateObject("unit");
    unit.localPosition = position;
    auto& agent = unit.AddComponent<NavigationAgent>();
    agent.radius = 0.3f;
    agent.speed = 2.0f;
    return agent;
  }

  // Looks at the ground plane only and takes p as a point: the agent's radius is not added to the
  // half tile of 0.5.
  bool InsideObstacle(const glm::vec3& p) const {
    for (const NavigationBox& box : obstacles)
      if (std::abs(p.x - box.center.x) < 0.5f && std::abs(p.z - box.center.z) < 0.5f) return true;
    return false;
  }
};

TEST(Navigation, AnAgentWalksAroundAnObstacleToItsDestination) {
  Board board;
  NavigationAgent& agent = board.AddAgent(Board::Tile(1, 0));
  ASSERT_TRUE(agent.IsOnNavMesh());
  const glm::vec3 goal = Board::Tile(6, 0);
  ASSERT_TRUE(agent.SetDestination(goal));

  GameObject& unit = *agent.GetGameObject();
  float farthestAlongTheWall = 0.0f;
  // Arrival clears the path and ends the loop; the frame limit ends it for an agent that never
  // gets there, and the check after the loop then fails.
  for (int frame = 0; frame < 50 * 20 && agent.HasPath(); ++frame) {
    board.scene.RunFrame(kFrame);
    ASSERT_FALSE(board.InsideObstacle(unit.Position())) << "frame " << frame;
    ASSERT_LE(glm::length(agent.Velocity()), agent.speed + 1e-3f);
    farthestAlongTheWall = std::max(farthestAlongTheWall, unit.Position().z);
  }
  EXPECT_FALSE(agent.HasPath());
  EXPECT_LT(FlatDistance(unit.Position(), goal), 0.02f);
  EXPECT_NEAR(unit.Position().y, 0.0f, 0.06f);
  EXPECT_GT(farthestAlongTheWall, Board::Tile(3, 5).z);  // it went round by the open tile
}

TEST(Navigation, AnAgentStopsWhenItsPathIsResetAndStandsStill) {
  Board board;
  NavigationAgent& agent = board.AddAgent(Board::Tile(0, 0));
  ASSERT_TRUE(agent.SetDestination(Board::Tile(0, 6)));
  for (int frame = 0; frame < 50; ++frame) board.scene.RunFrame(kFrame);
  // Makes sure the agent is well under way, or the braking checked below would prove nothing.
  ASSERT_GT(glm::length(agent.Velocity()), 1.0f);

  agent.ResetPath();
  EXPECT_FALSE(agent.HasPath());
  // It brakes with its acceleration (speed 2 at 8 per second squared: a quarter second) and then stands.
  for (int frame = 0; frame < 15; ++frame) board.scene.RunFrame(kFrame);
  // The 15 frames are 0.3 s, a little more than the braking takes. The exact comparison demands a
  // full stop and not a slow creep.
  EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
  const glm::vec3 stopped = agent.GetGameObject()->Position();
  for (int frame = 0; frame < 100; ++frame) board.scene.RunFrame(kFrame);
  EXPECT_EQ(agent.GetGameObject()->Position(), stopped);
  // One second at speed 2 covers at most 2 units and braking adds about 0.25, well short of row 3
  // at 3.06, so the agent did not walk on to its goal.
  EXPECT_LT(stopped.z, Board::Tile(0, 3).z);

  // Dropping the path and the velocity together stops it within the frame.
  ASSERT_TRUE(agent.SetDestination(Board::Tile(0, 6)));
  for (int frame = 0; frame < 30; ++frame) board.scene.RunFrame(kFrame);
  agent.ResetPath();
  // Without this the agent would still roll on while it brakes, as in the first half of the test.
  agent.SetVelocity(glm::vec3(0.0f));
  const glm::vec3 halted = agent.GetGameObject()->Position();
  board.scene.RunFrame(kFrame);
  EXPECT_EQ(agent.GetGameObject()->Position(), halted);
}

TEST(Navigation, TurnsTheObjectTowardItsTravelOnlyWhenAskedTo) {
  Board board;
  NavigationAgent& turning = board.AddAgent(Board::Tile(0, 0));
  NavigationAgent& fixed = board.AddAgent(Board::Tile(7, 0));
  fixed.updateRotation = false;
  ASSERT_TRUE(turning.SetDestination(Board::Tile(0, 6)));
  ASSERT_TRUE(fixed.SetDestination(Board::Tile(7, 6)));
  for (int frame = 0; frame < 60; ++frame) board.scene.RunFrame(kFrame);
  EXPECT_GT(glm::dot(turning.GetGameObject()->Forward(), glm::vec3(0, 0, 1)), 0.99f);
  // The first goal lay straight along z; this one bends the route toward x, so the object has to
  // keep turning and is compared with its actual velocity. A dot product above 0.99 allows about 8
  // degrees.
  ASSERT_TRUE(turning.SetDestination(Board::Tile(2, 6)));
  for (int frame = 0; frame < 20; ++frame) board.scene.RunFrame(kFrame);
  EXPECT_GT(glm::dot(turning.GetGameObject()->Forward(), glm::normalize(turning.Velocity())), 0.99f);
  // Compared exactly, because an agent that is not to turn its object must leave the rotation
  // untouched.
  EXPECT_EQ(fixed.GetGameObject()->Rotation(), glm::quat(1, 0, 0, 0));
}

TEST(Navigation, AnObjectPutSomewhereElseTakesItsAgentAlong) {
  Board board;
  NavigationAgent& agent = board.AddAgent(Board::Tile(0, 0));
  board.scene.RunFrame(kFrame);
  // Only the object is moved and the agent is not told; the next frame has to notice and take the
  // agent along.
  agent.GetGameObject()->localPosition = Board::Tile(7, 3) + glm::vec3(0.0f, 0.5f, 0.0f);
  board.scene.RunFrame(kFrame);
  EXPECT_LT(FlatDistance(agent.GetGameObject()->Position(), Board::Tile(7, 3)), 0.02f);  // set down on the mesh
  ASSERT_TRUE(agent.SetDestination(Board::Tile(7, 6)));
  for (int frame = 0; frame < 50 * 5 && agent.HasPath(); ++frame) board.scene.RunFrame(kFrame);
  EXPECT_LT(FlatDistance(agent.GetGameObject()->Position(), Board::Tile(7, 6)), 0.02f);
}

TEST(Navigation, RemovingAnAgentOrItsObjectRemovesItFromTheCrowd) {
  Board board;
  NavigationAgent& first = board.AddAgent(Board::Tile(0, 0));
  NavigationAgent& second = board.AddAgent(Board::Tile(0, 1));
  ASSERT_TRUE(first.SetDestination(Board::Tile(0, 6)));
  ASSERT_EQ(board.navigation.ActiveAgentCount(), 2u);

  // Destroy takes effect at the end of the frame, so a frame is run before counting.
  // DestroyImmediate below has to lower the count at once.
  board.scene.Destroy(first);
  board.scene.RunFrame(kFrame);
  EXPECT_EQ(board.navigation.ActiveAgentCount(), 1u);
  const platform::Ref<NavigationAgent> record = &second;  // keeps the record readable after destruction
  board.scene.DestroyImmediate(*second.GetGameObject());
  EXPECT_EQ(board.navigation.ActiveAgentCount(), 0u);
  board.scene.RunFrame(kFrame);

  record->SetEnabled(true);  // the record of a destroyed agent stays harmless
  EXPECT_FALSE(record->SetDestination(Board::Tile(0, 6)));
}

TEST(Navigation, RebuildingTheMeshKeepsAgentsAndClonesJoinIt) {
  Board board;
  GameObject& unitTemplate = board.scene.CreateTemplate("unit");
  unitTemplate.AddComponent<NavigationAgent>().speed = 1.5f;
  std::vector<NavigationAgent*> agents;
  for (int row = 0; row < 7; ++row)
    agents.push_back(
        board.scene.Instantiate(unitTemplate, Board::Tile(0, row), {1, 0, 0, 0}).GetComponent<NavigationAgent>());
  // Seven clones and not eight agents: the one on the template does not join the crowd.
  EXPECT_EQ(board.navigation.ActiveAgentCount(), 7u);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(board.navigation.Build(board.ground, board.obstacles));
    EXPECT_EQ(board.navigation.ActiveAgentCount(), 7u);
  }
  // A mesh of the last four columns only leaves the agents of the first off it, out of reach.
  std::vector<NavigationBox> smaller(board.ground.end() - 28, board.ground.end());
  // The ground is listed by column, so its last 4 * 7 = 28 boxes are columns 4 to 7. Column 0 is
  // more than three units away from them.
  ASSERT_TRUE(board.navigation.Build(smaller, board.obstacles));
  EXPECT_EQ(board.navigation.ActiveAgentCount(), 0u);
  EXPECT_FALSE(agents[0]->SetDestination(Board::Tile(7, 0)));
  // A build that fails also takes away the mesh that was there before.
  EXPECT_FALSE(board.navigation.Build({}, {}));
  EXPECT_FALSE(board.navigation.HasMesh());
}

TEST(Navigation, ABoardTakenFromTheStoreWalksItsAgentExactlyAsOneBuiltAfresh) {
  platform::NavigationMeshStore store;
  // Where an agent walking round the wall stands after each frame, on a mesh built with the store given.
  const auto walk = [](platform::NavigationMeshStore* meshes) {
    // The constructor has already built a mesh without the store; the build below, made after the
    // store is set, is the one that uses it.
    Board board;
    board.navigation.meshStore = meshes;
    EXPECT_TRUE(board.navigation.Build(board.ground, board.obstacles));
    NavigationAgent& agent = board.AddAgent(Board::Tile(1, 0));
    EXPECT_TRUE(agent.SetDestination(Board::Tile(6, 0)));
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 200; ++frame) {
      board.scene.RunFrame(kFrame);
      path.push_back(agent.GetGameObject()->Position());
    }
    return path;
  };
  const std::vector<glm::vec3> fresh = walk(nullptr);
  // The first walk with the store fills it and the second finds its mesh there, so the size stays
  // at one. Positions are compared exactly, frame by frame.
  EXPECT_EQ(walk(&store), fresh);
  ASSERT_EQ(store.Size(), 1u);
  EXPECT_EQ(walk(&store), fresh);
  EXPECT_EQ(store.Size(), 1u);

  Board other;
  other.navigation.meshStore = &store;
  // One ground tile fewer makes a different input, which must not be answered with the mesh stored
  // for the full board.
  other.ground.pop_back();
  ASSERT_TRUE(other.navigation.Build(other.ground, other.obstacles));
  EXPECT_EQ(store.Size(), 2u) << "another board is kept apart";
}

TEST(Navigation, ABuildWithoutAMeshSaysWhy) {
  Scene scene;
  Navigation& navigation = scene.System<Navigation>();
  EXPECT_EQ(navigation.Build({}, {}).failure, "nothing is walkable: no ground was given");
  // Narrower than an agent: the walkable area erodes to nothing.
  const NavigationBox sliver{{0.0f, -0.1f, 0.0f}, {1, 0, 0, 0}, {0.1f, 0.2f, 0.1f}};
  EXPECT_EQ(navigation.Build({sliver}, {}).failure,
            "nothing is walkable: the ground is too small or covered by obstacles");
  EXPECT_FALSE(navigation.HasMesh());
}

TEST(Navigation, ObstaclesAreCutOutOfTheMeshWithRoomForTheAgents) {
  Board board;
  // Obstacle tiles as high as the ground are cut out also when they are handed over as ground too.
  std::vector<NavigationBox> everything = board.ground;
  everything.insert(everything.end(), board.obstacles.begin(), board.obstacles.end());
  // The same checks run with and without the obstacles in the ground list, so being listed as
  // ground must not make an obstacle walkable.
  for (const auto* ground : {&board.ground, &everything}) {
    ASSERT_TRUE(board.navigation.Build(*ground, board.obstacles));
    glm::vec3 onMesh;
    ASSERT_TRUE(board.navigation.SamplePosition(Board::Tile(3, 2), onMesh));
    // From the middle of the wall the nearest mesh lies to one side along x: half a tile plus the
    // agent's radius away, less 0.1 of tolerance.
    EXPECT_GE(std::abs(onMesh.x - Board::Tile(3, 2).x), 0.5f + board.navigation.settings.agentRadius - 0.1f);
    ASSERT_TRUE(board.navigation.SamplePosition(Board::Tile(5, 5) + glm::vec3(0, 1, 0), onMesh));
    EXPECT_NEAR(onMesh.y, 0.0f, 0.06f);
  }
}

TEST(Navigation, TheCrowdGrowsPastItsFirstCapacity) {
  Board board;
  // Set ahead of the rebuild, so that the crowd is made with room for four.
  board.navigation.settings.initialAgentCapacity = 4;
  ASSERT_TRUE(board.navigation.Build(board.ground, board.obstacles));
  std::vector<NavigationAgent*> agents;
  for (int row = 0; row < 7; ++row) {
    agents.push_back(&board.AddAgent(Board::Tile(0, row)));
    // Four agents fill the crowd at this point, so the path is asked for just before the fifth
    // makes it grow.
    if (row == 3) {
      ASSERT_TRUE(agents[0]->SetDestination(Board::Tile(1, 0)));
    }
  }
  EXPECT_EQ(board.navigation.ActiveAgentCount(), 7u);
  EXPECT_TRUE(agents[0]->HasPath());  // a path asked for before the crowd grew is kept
  // The seventh agent exists only because the crowd grew, and it must walk like the others: about
  // 7.1 units at speed 2, within a limit of ten seconds.
  ASSERT_TRUE(agents[6]->SetDestination(Board::Tile(7, 6)));
  for (int frame = 0; frame < 50 * 10 && agents[6]->HasPath(); ++frame) board.scene.RunFrame(kFrame);
  EXPECT_LT(FlatDistance(agents[6]->GetGameObject()->Position(), Board::Tile(7, 6)), 0.02f);
}

}  // namespace
