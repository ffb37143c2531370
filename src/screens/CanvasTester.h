// Writes numbered diagnostic lines on the screen, one cloned text line each.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"

class CanvasTester final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> textObj;  // template of a line; carries a text
  platform::Ref<platform::GameObject> textObjParent;
  int i = 0;  // lines written

  void WriteConsole(std::string msg);

  void VisitReferences(platform::RefVisitor& visit) override { visit(textObj)(textObjParent); }
};
