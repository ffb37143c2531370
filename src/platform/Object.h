// Base of everything a reference handle can point at: scene objects and components.
#pragma once

#include <memory>

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // False once the object was destroyed or the component removed; its record stays readable.
  bool IsAlive() const { return alive; }

 protected:
  Object() = default;
  // A copy is a new, living object: liveness is never copied.
  Object(const Object&) : std::enable_shared_from_this<Object>() {}
  Object& operator=(const Object&) { return *this; }

 private:
  friend class Scene;
  bool alive = true;
};

}  // namespace platform
