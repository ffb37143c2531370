// A level marker of the level map: the story level it stands for, its completion signs, and the press that opens
// the level's information scroll.
#pragma once

#include <memory>

#include "core/LevelState.h"
#include "core/TableData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progression/ILevelInformation.h"

class DeskManager;

class LevelObject final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> xSign;
  platform::Ref<platform::GameObject> levelSign;
  // The best stars won here, over the marker's number; empty for a level never won.
  platform::Ref<platform::Text> txtStars;
  std::shared_ptr<TableData> leveldata;
  platform::Ref<ILevelInformation> onLevel;
  platform::Ref<DeskManager> deskManager;
  // The smallest hit area of a marker, wide and high, in units of the screen canvas: a thumb's size.
  float hitSize = 0.0f;

  void SetLevel(std::shared_ptr<TableData> data, const std::shared_ptr<LevelState>& currentLevel,
                const platform::Ref<platform::GameObject>& _xSign,
                const platform::Ref<platform::GameObject>& _levelSign);
  void ShowXsign();
  void HideLevelSign();
  void ShowStars(int best);
  void CreateLevel();
  const std::shared_ptr<LevelState>& GetLevelState() const { return leveldata->levelState; }

  // A press in the marker's hit area, nearer its middle than any other marker's (LevelMarkerHits), opens the
  // scroll, but only on the level map shown with no flight under way and with no interface element over the press.
  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(xSign)(levelSign)(txtStars)(onLevel)(deskManager);
  }

 private:
  bool AnswersPress() const;
  bool PressIsMine() const;
};
