
#include "content/LevelScreen.h"

#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "core/GameDataController.h"
#include "platform/Image.h"
#include "progression/LevelManager.h"
#include "screens/LevelMapPages.h"
#include "screens/OnLevel.h"

namespace content {

namespace {

using platform::GameObject;

platform::Text& InkLabel(platform::Scene& scene, const char* name, GameObject& parent, const Anchoring& at,
                         const char* text, float size) {
  platform::Text& label = Widgets::Label(scene, name, &parent, at, text, size);
  label.color = ScreenColours::INK;
  label.outlined = false;  // ink on paper
  return label;
}

// The three ways on at the foot of the map, a third of the width each.
Anchoring FootButton(int place) {
  const float left = static_cast<float>(place) / 3.0f;
  return {{left, 0.0f},
          {left + 1.0f / 3.0f, 0.0f},
          {place == 0 ? 24.0f : 12.0f, 24.0f},
          {place == 2 ? -24.0f : -12.0f, 168.0f}};
}

// One line of the scroll: what it is on the left, its value on the right.
platform::Text& ScrollLine(platform::Scene& scene, GameObject& scroll, const char* name, const char* caption,
                           const char* valueName, float bottom, float top, const glm::vec4& coin) {
  GameObject& line = Widgets::Element(scene, name, &scroll, Anchoring::Fractions(0.08f, bottom, 0.92f, top));
  InkLabel(scene, "Caption", line, Anchoring::Fractions(0.0f, 0.0f, 0.65f, 1.0f), caption, TypeScale::TEXT);
  Widgets::Coin(scene, &line, Anchoring::At({0.65f, 0.5f}, {30.0f, 0.0f}, {48.0f, 48.0f}), coin);
  return InkLabel(scene, valueName, line, Anchoring::Fractions(0.7f, 0.0f, 1.0f, 1.0f), "", TypeScale::LARGE);
}

void BuildScroll(platform::Scene& scene, GameObject& panel, OnLevel& level) {
  // A size of its own, which fits both ways up between the top and the buttons at the foot.
  GameObject& scroll =
      Widgets::Box(scene, "pnlLevelInformation", &panel, Anchoring::At({0.5f, 0.5f}, {0.0f, 60.0f}, {920.0f, 800.0f}),
                   ScreenColours::SCROLL);
  // A turned nearly square screen is short and narrow: the scroll keeps between the gold display and the ways at the
  // foot, a little to the left, where its closing cross would reach the reset button.
  Widgets::InNearlySquareLandscape(scroll, Anchoring::At({0.5f, 0.5f}, {-50.0f, 24.0f}, {920.0f, 756.0f}));
  level.pnlLevelInformation = scroll;
  level.txtLevelTitle =
      InkLabel(scene, "txtLevelTitle", scroll, Anchoring::Fractions(0.06f, 0.8f, 0.86f, 0.95f), "", TypeScale::HEADING);
  level.txtLevelRedGold = ScrollLine(scene, scroll, "RedGold", "Red gold to spend", "txtLevelRedGold", 0.64f, 0.76f,
                                     ScreenColours::RED_COIN);
  level.txtLevelBlueGold = ScrollLine(scene, scroll, "BlueGold", "Blue gold reward", "txtLevelBlueGold", 0.52f, 0.64f,
                                      ScreenColours::BLUE_COIN);
  level.txtEnemyCount =
      InkLabel(scene, "txtEnemyCount", scroll, Anchoring::Fractions(0.08f, 0.38f, 0.92f, 0.5f), "", TypeScale::BODY);
  level.btGoBatte = Widgets::TextButton(scene, "btGoBatte", &scroll, Anchoring::Fractions(0.2f, 0.07f, 0.8f, 0.3f),
                                        ScreenColours::PRIMARY, "Battle!", TypeScale::HEADING);
  level.txtLocked =
      InkLabel(scene, "txtLocked", scroll, Anchoring::Fractions(0.08f, 0.07f, 0.92f, 0.3f), "", TypeScale::BODY);
  level.txtLocked->GetGameObject()->SetActive(false);
  level.btCloseScroll =
      Widgets::TextButton(scene, "btCloseScroll", &scroll, Anchoring::Fractions(0.82f, 0.80f, 0.98f, 0.98f),
                          ScreenColours::QUIET, "X", TypeScale::LARGE);
  // There the cross keeps a thumb's size, which a share of the shorter scroll would not give.
  Widgets::InNearlySquareLandscape(*level.btCloseScroll->GetGameObject(),
                                   {{0.98f, 0.98f}, {0.98f, 0.98f}, {-144.0f, -144.0f}, {0.0f, 0.0f}});
  scroll.SetActive(false);
}

// Everything is lost with a reset, so the button that does it stands in a question a stray touch cannot answer.
void BuildResetQuestion(platform::Scene& scene, GameObject& panel, GameObject& askReset, OnLevel& level) {
  GameObject& question =
      Widgets::Box(scene, "pnlResetQuestion", &panel, Anchoring::At({0.5f, 0.5f}, {0.0f, 60.0f}, {920.0f, 500.0f}),
                   ScreenColours::PANEL);
  Widgets::Label(scene, "txtQuestion", &question, Anchoring::Fractions(0.06f, 0.5f, 0.94f, 0.94f),
                 "Start the whole game over? Every won level and all blue gold and upgrades are lost.",
                 TypeScale::TEXT);
  level.btResetLevels =
      Widgets::TextButton(scene, "btResetLevels", &question, Anchoring::Fractions(0.06f, 0.07f, 0.47f, 0.39f),
                          ScreenColours::DANGER, "Reset", TypeScale::LARGE);
  platform::Button& keep =
      Widgets::TextButton(scene, "btKeepLevels", &question, Anchoring::Fractions(0.53f, 0.07f, 0.94f, 0.39f),
                          ScreenColours::SECONDARY, "Keep playing", TypeScale::BODY);
  // The question is no ancestor of the button that asks it, so holding it there makes no cycle.
  askReset.GetComponent<platform::Button>()->onClick.AddListener([box = platform::Ref<GameObject>(&question)] {
    if (box) box->SetActive(true);
  });
  // The button's own object outlives every click it takes; holding its parent would keep both alive forever.
  keep.onClick.AddListener([button = keep.GetGameObject()] { button->Parent()->SetActive(false); });
  question.SetActive(false);
}

}  // namespace

OnLevel& LevelScreen::Build(platform::Scene& scene, const LevelScreenWiring& wiring) {
  auto& level = wiring.canvas->AddComponent<OnLevel>();
  level.gameDataController = wiring.gameDataController;
  level.levelManager = wiring.levelManager;
  level.onBlacksmith = wiring.onBlacksmith;
  level.onGame = wiring.onGame;

  GameObject& panel = Widgets::Element(scene, "onLevel", wiring.safeArea, Widgets::STRETCH);
  level.onLevel = panel;
  GameObject& askReset = *Widgets::TextButton(scene, "btAskReset", &panel,
                                              {{1.0f, 1.0f}, {1.0f, 1.0f}, {-324.0f, -168.0f}, {-24.0f, -24.0f}},
                                              ScreenColours::DANGER, "Reset Levels", TypeScale::TEXT)
                              .GetGameObject();
  level.btMenuZone =
      Widgets::TextButton(scene, "btMenuZone", &panel, FootButton(0), ScreenColours::QUIET, "Menu", TypeScale::BODY);
  level.btBlacksmithZone = Widgets::TextButton(scene, "btBlacksmithZone", &panel, FootButton(1),
                                               ScreenColours::SECONDARY, "Blacksmith", TypeScale::TEXT);
  level.btRandomLevel = Widgets::TextButton(scene, "btRandomLevel", &panel, FootButton(2), ScreenColours::PRIMARY,
                                            "Random Level", TypeScale::TEXT);
  // In the random level's place, which shows only once the story is over and the pages are gone.
  auto& pages = panel.AddComponent<LevelMapPages>();
  pages.levelManager = wiring.levelManager;
  pages.onLevel = level;
  // Captioned by the pages once the map is set up.
  pages.btMapPage =
      Widgets::TextButton(scene, "btMapPage", &panel, FootButton(2), ScreenColours::SECONDARY, "", TypeScale::TEXT);
  pages.txtMapPage = pages.btMapPage->GetGameObject()->Find("Label")->GetComponent<platform::Text>();
  BuildScroll(scene, panel, level);
  BuildResetQuestion(scene, panel, askReset, level);
  return level;
}

}  // namespace content
