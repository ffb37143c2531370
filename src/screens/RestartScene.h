// Loads the scene anew, which starts the whole game again; for a control of the scene to call, by name too.
#pragma once

#include "platform/Component.h"

class RestartScene final : public platform::Component {
 public:
  RestartScene();

  void RestartSceneNow();
};
