/*
 * Turns a scene into one Json object that can be printed or searched by path. Build fills in the
 * clock, screen, pointer and challenge, then ObjectJson descends from each root. An object's own
 * values go under keys that begin with @, beside its children under the keys ObjectPath gives
 * them. Log lines and sounds come from the caller; the rest is read from the scene and the
 * platform at the moment of the call.
 */
#include "app/StateDump.h"

#include "app/ObjectPath.h"
#include "core/Tags.h"
#include "platform/Camera.h"
#include "platform/DateClock.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "progression/DailyChallenge.h"

namespace app {

namespace {

using platform::Json;
using platform::ToJson;

// Keeps the order given, so index 0 of a position is x and index 2 of a rectangle is its width.
Json Vector(std::initializer_list<float> values) {
  Json array = Json::array();
  for (float value : values) array.push_back(ToJson(value));
  return array;
}

Json RectJson(const platform::Rect& rect) { return Vector({rect.x, rect.y, rect.width, rect.height}); }

const char* OrientationName(platform::ScreenOrientation orientation) {
  switch (orientation) {
    case platform::ScreenOrientation::PORTRAIT:
      return "portrait";
    case platform::ScreenOrientation::PORTRAIT_UPSIDE_DOWN:
      return "portrait-upside-down";
    case platform::ScreenOrientation::LANDSCAPE_LEFT:
      return "landscape-left";
    case platform::ScreenOrientation::LANDSCAPE_RIGHT:
      return "landscape-right";
    // Named instead of covered by a default label, so a compiler that checks switches can point
    // out an orientation added later.
    case platform::ScreenOrientation::UNKNOWN:
      break;
  }
  return "unknown";
}

Json ObjectJson(const platform::GameObject& object) {
  Json node = Json::object();
  node["@tag"] = object.Tag();
  const std::string layer = platform::Layers::LayerToName(object.Layer());
  // A string for a named layer, the bare number for one without a name.
  node["@layer"] = layer.empty() ? Json(object.Layer()) : Json(layer);
  node["@active"] = object.ActiveSelf();
  // A widget's place is its rectangle; its transform says nothing.
  if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
    node["@rect"] = RectJson(rect->CanvasRect());
  } else {
    const glm::vec3 position = object.Position();
    node["@position"] = Vector({position.x, position.y, position.z});
  }
  // From here on a key exists only if the object has the component, so expecting null for "@text"
  // checks that there is no text component.
  if (const auto* text = object.GetComponent<platform::Text>()) node["@text"] = text->text;
  if (const auto* image = object.GetComponent<platform::Image>()) {
    const glm::vec4 color = image->color;
    node["@color"] = Vector({color.x, color.y, color.z, color.w});
  }
  if (const auto* slider = object.GetComponent<platform::Slider>()) {
    node["@value"] = ToJson(slider->Value());
    node["@min"] = ToJson(slider->MinValue());
    node["@max"] = ToJson(slider->MaxValue());
  }
  if (const auto* camera = object.GetComponent<platform::Camera>()) node["@fieldOfView"] = ToJson(camera->fieldOfView);
  // The keys are made for all siblings together and pair with the children by index. They have to
  // differ from each other: an equal key would overwrite the earlier child's node. Inactive
  // objects are not filtered out.
  const std::vector<std::string> keys = ObjectPath::Keys(object.Children());
  for (std::size_t i = 0; i < keys.size(); ++i) node[keys[i]] = ObjectJson(object.Child(i));
  return node;
}

// Today's challenge as the clock has it; null in a scene without one.
Json ChallengeJson(const platform::Scene& scene) {
  const platform::GameObject* levels = scene.FindWithTag(Tags::LEVEL_MANAGER);
  const DailyChallenge* challenge = levels ? levels->GetComponent<DailyChallenge>() : nullptr;
  // Null for each gap on the way: no tagged object, no challenge on it, or a challenge not linked
  // to a level manager.
  if (!challenge || !challenge->levelManager) return Json();
  // Read once, so the board, the win, the stars and the streak all speak of the same day even if
  // the clock passes midnight.
  const platform::CalendarDate today = platform::DateClock::Today();
  const ChallengeBook& book = challenge->book;
  return {{"day", today.ToString()},
          {"board", DailyChallenge::Digest(*challenge->LevelOf(today))},
          {"open", challenge->IsOpen()},
          {"won", book.WonOn(today)},
          {"stars", book.StarsOn(today)},
          {"streak", book.StreakOn(today)},
          {"longestStreak", book.LongestStreak()}};
}

}  // namespace

Json StateDump::Build(platform::Scene& scene, const std::vector<std::string>& logLines,
                      const std::vector<platform::PlayedSound>& sounds) {
  Json state = Json::object();
  state["frame"] = scene.Time().frameCount;
  // Narrowed to float so that it is written the way the dump's other numbers are.
  state["time"] = ToJson(static_cast<float>(scene.Time().time));

  const platform::Rect safeArea = platform::Screen::SafeArea();
  state["screen"] = {{"width", platform::Screen::Width()},
                     {"height", platform::Screen::Height()},
                     {"orientation", OrientationName(platform::Screen::Orientation())},
                     {"safeArea", RectJson(safeArea)},
                     {"mobile", platform::Screen::IsMobile()}};

  const platform::Input& input = scene.System<platform::Input>();
  const glm::vec2 pointer = input.PointerPosition();
  state["pointer"] = {{"position", Vector({pointer.x, pointer.y})}, {"held", input.PointerHeld()}};

  // Left out instead of written as null, so an expectation that gives "challenge" as null holds in
  // a scene without one.
  if (const Json challenge = ChallengeJson(scene); !challenge.is_null()) state["challenge"] = challenge;

  Json objects = Json::object();
  const std::vector<std::string> keys = ObjectPath::Keys(scene.Roots());
  for (std::size_t i = 0; i < keys.size(); ++i) objects[keys[i]] = ObjectJson(*scene.Roots()[i]);
  state["scene"] = std::move(objects);

  state["log"] = logLines;
  Json played = Json::array();
  for (const platform::PlayedSound& sound : sounds)
    played.push_back(
        {{"clip", sound.clip}, {"object", sound.object}, {"time", ToJson(static_cast<float>(sound.time))}});
  state["sounds"] = std::move(played);
  return state;
}

}  // namespace app
