// While a unit is dragged, lights up the free ally tiles it may go to and, brighter, the tile it would stand on if
// dropped now; the other tiles dim. Only seen: it reads the drag and the tiles and writes nothing but the tiles'
// colours.
#pragma once

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/Component.h"
#include "platform/Visual.h"

class DeskManager;
class DummyUnitCreation;

class PlacementHighlight final : public platform::Component {
 public:
  platform::Ref<DeskManager> deskManager;
  platform::Ref<DummyUnitCreation> dummyUnitCreation;
  glm::vec4 freeColour{1.0f};
  glm::vec4 targetColour{1.0f};
  float othersShade = 1.0f;  // the tiles that do not take the unit step back by this much

  void OnLateUpdate() override;
  void OnDisable() override { Restore(); }

  void VisitReferences(platform::RefVisitor& visit) override { visit(deskManager)(dummyUnitCreation); }

 private:
  void Begin();
  void Restore();

  bool lit = false;
  std::vector<std::pair<platform::Ref<platform::Visual>, glm::vec4>> tiles;  // with their own colours
};
