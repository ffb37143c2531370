// Reference handles between scene objects and components.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Object.h"

namespace platform {

// Untyped part of a reference. A living holder keeps its target's record alive, so an
// arrow can still read its dead archer; a destroyed holder only watches it, which breaks
// reference cycles between objects that have gone.
class RefBase {
 public:
  // The target's record, also after the target was removed; null when never set or freed.
  Object* Record() const { return strong ? strong.get() : weak.lock().get(); }
  Object* Live() const {
    Object* record = Record();
    return record && record->IsAlive() ? record : nullptr;
  }
  void Reset() {
    strong.reset();
    weak.reset();
  }

 protected:
  RefBase() = default;
  explicit RefBase(std::shared_ptr<Object> target) : strong(std::move(target)) {}

  // Reading through a reference that points at nothing is a missing wiring: it stops the program, naming the
  // target type and, when a scene holds it, the object, component and field.
  template <class T>
  T* Checked(T* record) const {
    if (!record) FailEmpty(typeid(T));
    return record;
  }
  [[noreturn]] void FailEmpty(const std::type_info& target) const;

 private:
  friend class RefVisitor;
  void Weaken() {
    if (strong) {
      weak = strong;
      strong.reset();
    }
  }
  void Assign(std::shared_ptr<Object> target) {
    strong = std::move(target);
    weak.reset();
  }
  std::shared_ptr<Object> strong;
  std::weak_ptr<Object> weak;
};

// Reads as none (false, equal to nullptr) once its target is destroyed or removed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target ? std::shared_ptr<Object>(target->shared_from_this()) : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.RecordAs())) {}

  T* Get() const { return static_cast<T*>(Live()); }
  // The record even after its target is gone.
  T* RecordAs() const { return static_cast<T*>(Record()); }
  T* operator->() const { return Checked(RecordAs()); }
  T& operator*() const { return *Checked(RecordAs()); }
  explicit operator bool() const { return Live() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

// Walks the reference fields of a component; every component lists its fields once
// (VisitReferences) and cloning, destruction and tests reuse that list.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;

  template <class T>
  RefVisitor& operator()(Ref<T>& ref) {
    Visit(ref);
    return *this;
  }
  template <class T>
  RefVisitor& operator()(std::vector<Ref<T>>& refs) {
    for (auto& ref : refs) Visit(ref);
    return *this;
  }

 protected:
  virtual void Visit(RefBase& ref) = 0;
  static void Weaken(RefBase& ref) { ref.Weaken(); }
  static void Assign(RefBase& ref, std::shared_ptr<Object> target) { ref.Assign(std::move(target)); }
};

}  // namespace platform
