// The way to the other page of the level map while the story lasts: a button that names the levels it leads to.
// Each time the map is shown it opens on the current level's page again.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Text.h"

class LevelManager;
class OnLevel;

class LevelMapPages final : public platform::Component {
 public:
  platform::Ref<LevelManager> levelManager;
  platform::Ref<OnLevel> onLevel;
  platform::Ref<platform::Button> btMapPage;
  platform::Ref<platform::Text> txtMapPage;

  void OnCreate() override;
  // On the level map's panel: it comes on whenever the map is shown.
  void OnEnable() override;
  void OnUpdate() override;
  void OnClickMapPage();

  void VisitReferences(platform::RefVisitor& visit) override { visit(levelManager)(onLevel)(btMapPage)(txtMapPage); }

 private:
  bool InStory() const;

  int captionedPage = -1;  // the page the caption was last written for
};
