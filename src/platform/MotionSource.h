// What a component that changes the picture by itself implements, so the window knows to keep drawing at full rate.
#pragma once

namespace platform {

class MotionSource {
 public:
  // True while the component is moving something on screen or will change it without any input.
  virtual bool InMotion() const = 0;

 protected:
  ~MotionSource() = default;
};

}  // namespace platform
