
#include "content/SaveFaultNotice.h"

#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"

namespace content {

platform::GameObject& SaveFaultNotice::Show(platform::Scene& scene, platform::GameObject& safeArea,
                                            const std::string& fault) {
  return Show(scene, safeArea, "Your progress could not be read",
              fault + "\n\nThe file is left as it is. You can play, but nothing is saved until the game starts again.");
}

platform::GameObject& SaveFaultNotice::Show(platform::Scene& scene, platform::GameObject& safeArea,
                                            const std::string& title, const std::string& text) {
  // Nearly opaque: the menu behind would make the small letters hard to read.
  const glm::vec4 colour(ScreenColours::PANEL.x, ScreenColours::PANEL.y, ScreenColours::PANEL.z, 0.97f);
  platform::GameObject& panel =
      Widgets::Box(scene, "pnlSaveFault", &safeArea, Anchoring::Fractions(0.03f, 0.22f, 0.97f, 0.78f), colour);
  Widgets::Label(scene, "txtSaveFaultTitle", &panel, Anchoring::Fractions(0.04f, 0.78f, 0.96f, 0.96f), title.c_str(),
                 TypeScale::BODY);
  // The path has no blanks to break at, so the body's letters are small enough for it to fit on one line.
  Widgets::Label(scene, "txtSaveFault", &panel, Anchoring::Fractions(0.04f, 0.3f, 0.96f, 0.78f), text.c_str(),
                 TypeScale::SMALL);
  platform::Button& ok =
      Widgets::TextButton(scene, "btSaveFaultOk", &panel, Anchoring::Fractions(0.34f, 0.06f, 0.66f, 0.26f),
                          ScreenColours::PRIMARY, "OK", TypeScale::BODY);
  // The button's own object outlives every click it takes; holding its parent would keep both alive forever.
  ok.onClick.AddListener([button = ok.GetGameObject()] { button->Parent()->SetActive(false); });
  return panel;
}

platform::GameObject& SaveFaultNotice::ShowSetAside(platform::Scene& scene, platform::GameObject& safeArea,
                                                    const std::string& whatHappened) {
  return Show(scene, safeArea, "Your progress could not be read",
              whatHappened + "\n\nThe old save stays there: no later save writes over it.");
}

}  // namespace content
