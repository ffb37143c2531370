// The two gold displays: the wallet's blue gold, always shown, and the level's red gold, shown in the game zone.
#pragma once

#include <memory>

#include "core/TableData.h"
#include "platform/Component.h"
#include "platform/Text.h"

class UIGold final : public platform::Component {
 public:
  // Each text's parent object is its display.
  platform::Ref<platform::Text> txtBlueGold;
  platform::Ref<platform::Text> txtRedGold;

  void OnStart() override;
  void SetRedGold(int value);
  // The level record is not needed to show the display.
  void OnGameZoneReach(std::shared_ptr<TableData> leveldata);
  void OnLevelZoneReach();

  void VisitReferences(platform::RefVisitor& visit) override { visit(txtBlueGold)(txtRedGold); }

 private:
  static void ShowDisplay(const platform::Ref<platform::Text>& text, bool shown);
};
