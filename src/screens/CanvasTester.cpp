/*
 * Clones the template line at the parent's position, numbers its text from 1 and then hangs it
 * under the parent.
 */
#include "screens/CanvasTester.h"

#include "platform/Scene.h"
#include "platform/Text.h"

void CanvasTester::WriteConsole(std::string msg) {
  ++i;
  platform::GameObject& line =
      GetScene().Instantiate(*textObj, textObjParent->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  line.GetComponentInChildren<platform::Text>()->text = std::to_string(i) + ". " + msg;
  line.SetParent(textObjParent.Get());
}
