/*
 * Checks how a GridPlacementManager selects the units under its object and sends them into
 * formation. Each test builds its own Army, adds units under the manager's container or elsewhere,
 * gives one order, and then reads isSelected, unitState and the agents' destinations. In the
 * formation test the floors have to be built before the units are added, because an agent joins
 * the mesh that exists when its object becomes active.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/GridPlacementManager.h"
#include "battle/UnitManager.h"
#include "platform/Navigation.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"

using platform::GameObject;
using testing::ElementsAreArray;

namespace {

// The player's unit container carrying the manager, and units put under it or elsewhere.
struct Army {
  // Members are built in declaration order, so the scene must stay first: the two references below
  // point to objects it creates.
  platform::Scene scene;
  GameObject& allies = scene.CreateObject("AllyUnits");
  GridPlacementManager& grid = allies.AddComponent<GridPlacementManager>();

  // Inert, as bought units are until the battle starts; its agent joins the navigation mesh if there is one.
  UnitManager& Unit(UnitTypes kind, GameObject& parent, const glm::vec3& at = glm::vec3(0.0f), bool selected = false) {
    GameObject& object = scene.CreateObject("unit", &parent);
    // Everything is set while the object is inactive, so the unit and its agent already have their
    // position, kind and disabled state when it becomes active.
    object.SetActive(false);
    object.localPosition = at;
    object.AddComponent<platform::NavigationAgent>();
    auto& unit = object.AddComponent<UnitManager>();
    unit.unitType = kind;
    unit.isSelected = selected;
    unit.SetEnabled(false);
    object.SetActive(true);
    return unit;
  }
  UnitManager& Unit(UnitTypes kind, bool selected = false) { return Unit(kind, allies, glm::vec3(0.0f), selected); }

  // Two walkable floors over x and z from -2 to 18, one with its top at y = 0 and one at y = 3.
  void BuildTwoFloors() {
    // Each box is given by its centre and full size: a centre of 2.9 plus half of 0.2 puts the
    // upper top at 3, and 8 plus or minus 10 spans -2 to 18. A failed ASSERT leaves only this
    // helper, so the caller goes on running.
    ASSERT_TRUE(scene.System<platform::Navigation>().Build(
        {{{8, -0.1f, 8}, {1, 0, 0, 0}, {20, 0.2f, 20}}, {{8, 2.9f, 8}, {1, 0, 0, 0}, {20, 0.2f, 20}}}, {}));
  }
};

// Keeps the order of the given units, so one matcher can compare a whole group and show which unit
// is wrong.
std::vector<bool> Selection(const std::vector<UnitManager*>& units) {
  std::vector<bool> flags;
  for (const UnitManager* unit : units) flags.push_back(unit->isSelected);
  return flags;
}

TEST(GridPlacementManager, SelectionCommandsReachEveryUnitOnActiveObjectsUnderIt) {
  struct Case {
    const char* what;
    std::function<void(GridPlacementManager&)> command;
    // Archer, infantry, archer and cavalry in a squad under the container.
    std::vector<bool> under;
  };
  const Case cases[] = {
      {"archers", [](GridPlacementManager& g) { g.SelectWarriors(UnitTypes::ARCHER); }, {true, false, true, false}},
      {"all", [](GridPlacementManager& g) { g.SelectAllUnit(); }, {true, true, true, true}},
      {"none", [](GridPlacementManager& g) { g.SelectNoneUnit(); }, {false, false, false, false}},
      {"all by name",
       [](GridPlacementManager& g) { EXPECT_TRUE(g.CallEvent("SelectAllUnit")); },
       {true, true, true, true}},
      {"none by name",
       [](GridPlacementManager& g) { EXPECT_TRUE(g.CallEvent("SelectNoneUnit")); },
       {false, false, false, false}},
  };
  // A new army for each case keeps the selection left by one command out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Army army;
    GameObject& squad = army.scene.CreateObject("squad", &army.allies);
    // The flags start as false, true, true, false, so a command has to both set and clear them.
    // For "archers" the first must turn on, the infantry must turn off, and the archer in the
    // squad must stay on.
    const std::vector<UnitManager*> under = {&army.Unit(UnitTypes::ARCHER), &army.Unit(UnitTypes::INFANTRY, true),
                                             &army.Unit(UnitTypes::ARCHER, squad, glm::vec3(0.0f), true),
                                             &army.Unit(UnitTypes::CAVALRY, squad)};
    GameObject& hidden = army.scene.CreateObject("hidden", &army.allies);
    // Starts selected, so it is the "none" cases that would show a command reaching it. Its own
    // object stays active; the inactive parent is what takes it out of reach.
    UnitManager& inactive = army.Unit(UnitTypes::ARCHER, hidden, glm::vec3(0.0f), true);
    hidden.SetActive(false);
    // Starts unselected, so here the "archers" and "all" cases are the ones that would show a
    // command going beyond the container.
    UnitManager& elsewhere = army.Unit(UnitTypes::ARCHER, army.scene.CreateObject("EnemyUnits"));

    c.command(army.grid);
    EXPECT_THAT(Selection(under), ElementsAreArray(c.under));
    EXPECT_TRUE(inactive.isSelected) << "on an inactive object";
    EXPECT_FALSE(elsewhere.isSelected) << "outside the manager's object";
  }
}

TEST(GridPlacementManager, AFormationSendsTheUnitsOfTheKindInRowsEachKeepingItsHeight) {
  Army army;
  army.BuildTwoFloors();
  // Archers on both floors, with infantry among them that stays out of it.
  std::vector<UnitManager*> archers;
  UnitManager& infantry = army.Unit(UnitTypes::INFANTRY, army.allies, {0, 0, 0}, true);
  for (int i = 0; i < 6; ++i) {
    archers.push_back(&army.Unit(UnitTypes::ARCHER, army.allies, {2.0f * i, i % 2 == 0 ? 0.0f : 3.0f, 0}));
    // Sits between the third and fourth archers in child order. If it took a place in the
    // formation, the later archers would all move one slot along.
    if (i == 2) army.Unit(UnitTypes::INFANTRY, army.allies, {1, 3, 1});
  }
  // An agent off the mesh could not show on which floor its destination lies, so the test stops
  // here if the setup failed.
  for (const UnitManager* archer : archers) ASSERT_TRUE(archer->agent->IsOnNavMesh());

  // Far above both floors: a point taking the destination's height would lie off the mesh.
  army.grid.SetWarriorPlacement(UnitTypes::ARCHER, {10, 50, 10});
  // Pairs of x and z. Around the target (10, 10), slot i has x = 12 - 2 * (i % 4) and z = 12 - 2 *
  // (i / 4), so rows hold four. Slot 5 gives x = 12 - 2 = 10 and z = 12 - 2 = 10.
  const glm::vec2 expected[] = {{12, 12}, {10, 12}, {8, 12}, {6, 12}, {12, 10}, {10, 10}};
  for (std::size_t i = 0; i < archers.size(); ++i) {
    SCOPED_TRACE(i);
    const UnitManager& archer = *archers[i];
    const glm::vec3 destination = archer.GetAgentDestinationPoint();
    EXPECT_NEAR(destination.x, expected[i].x, 1e-3f);
    EXPECT_NEAR(destination.z, expected[i].y, 1e-3f);
    // The floors are 3 apart, so a tolerance of 0.1 still fails a destination on the wrong one.
    EXPECT_NEAR(destination.y, archer.GetGameObject()->Position().y, 0.1f) << "on the unit's own floor";
    EXPECT_EQ(archer.unitState, UnitActionStates::RUN);
    EXPECT_TRUE(archer.isSelected);
  }
  EXPECT_FALSE(infantry.isSelected);
  EXPECT_EQ(infantry.unitState, UnitActionStates::IDLE);
  EXPECT_EQ(infantry.GetAgentDestinationPoint(), glm::vec3(0.0f));
}

TEST(GridPlacementManager, AFormationOfNoKindOfUnitChangesNothing) {
  for (UnitTypes type : {UnitTypes::ALL, UnitTypes::HERO, UnitTypes::NONE}) {
    SCOPED_TRACE(static_cast<int>(type));
    Army army;
    // Units of kinds HERO and NONE are present, so a plain match on the kind would find some. The
    // mixed starting flags reveal a stray select as well as a stray clear.
    const std::vector<UnitManager*> units = {&army.Unit(UnitTypes::ARCHER, true), &army.Unit(UnitTypes::INFANTRY),
                                             &army.Unit(UnitTypes::HERO), &army.Unit(UnitTypes::NONE, true)};
    army.grid.SetWarriorPlacement(type, {10, 0, 10});
    EXPECT_THAT(Selection(units), ElementsAreArray({true, false, false, true}));
    for (const UnitManager* unit : units) EXPECT_EQ(unit->unitState, UnitActionStates::IDLE);
  }
}

}  // namespace
