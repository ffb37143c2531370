// Marker base of every observer interface of the event channels.
#pragma once

class IObserver {
 public:
  virtual ~IObserver() = default;

 protected:
  IObserver() = default;
  IObserver(const IObserver&) = default;
  IObserver& operator=(const IObserver&) = default;
};
