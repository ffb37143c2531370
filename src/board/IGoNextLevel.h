// What a component does when a new planning phase begins: a retry, the next level or the arrival in the game zone.
#pragma once

class IGoNextLevel {
 public:
  virtual ~IGoNextLevel() = default;
  virtual void OnGoNextLevel() = 0;

 protected:
  IGoNextLevel() = default;
  IGoNextLevel(const IGoNextLevel&) = default;
  IGoNextLevel& operator=(const IGoNextLevel&) = default;
};
