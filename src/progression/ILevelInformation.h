// The level information scroll as a level marker opens it: the screens above the level map answer this.
#pragma once

#include <functional>
#include <memory>

#include "core/TableData.h"
#include "platform/Component.h"

// What the screen runs on arrival in the game zone for the level shown, when it was given one.
using DCreateDestEvent = std::function<void()>;

class ILevelInformation : public platform::Component {
 public:
  virtual void ShowLevelInformations(std::shared_ptr<TableData> leveldata, DCreateDestEvent createEvent) = 0;
  // Whether a press on a marker may open the scroll now.
  virtual bool AcceptsLevelPress() const = 0;
};
