// A component that writes down every step the scene runs on it, for the lifecycle tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace testing_support {

// Without a journal it records nothing and serves as a plain component with a value and two
// references.
class Recorder : public platform::Component {
 public:
  explicit Recorder(std::vector<std::string>* journal = nullptr, std::string label = "r")
      : journal(journal), label(std::move(label)) {}

  // Not owned; it must outlive the component, since destroying it still writes a step.
  std::vector<std::string>* journal;
  std::string label;
  int value = 0;
  platform::Ref<Recorder> peer;
  platform::Ref<platform::GameObject> target;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  // The order counts: target is visited second, and the death test in ReferenceTest expects it to
  // be named field 2.
  void VisitReferences(platform::RefVisitor& visit) override { visit(peer)(target); }

 private:
  // Writes entries such as "r.create", so recorders sharing a journal are told apart by label.
  void Note(const char* step) {
    if (journal) journal->push_back(label + "." + step);
  }
};

}  // namespace testing_support
