/*
 * Keeps one focus flag and a list of observers for the whole process, and tells the observers when
 * the flag flips.
 */
#include "platform/AppFocus.h"

#include <algorithm>

namespace platform {

namespace {

bool focused = true;

// Created on first use, so joining works even during static initialisation.
std::vector<AppFocus::Observer*>& Observers() {
  static std::vector<AppFocus::Observer*> observers;
  return observers;
}

}  // namespace

bool AppFocus::HasFocus() { return focused; }

void AppFocus::SetFocus(bool hasFocus) {
  if (focused == hasFocus) return;
  // Set before the calls, so HasFocus already gives the new value inside a handler.
  focused = hasFocus;
  // A copy: an observer may leave while it hears the change.
  const std::vector<Observer*> observers = Observers();
  for (Observer* observer : observers) {
    // Looked up again for each observer, because one that left during an earlier call may no
    // longer exist.
    const std::vector<Observer*>& current = Observers();
    if (std::find(current.begin(), current.end(), observer) != current.end()) observer->OnFocusChanged(hasFocus);
  }
}

void AppFocus::Join(Observer& observer) {
  std::vector<Observer*>& observers = Observers();
  if (std::find(observers.begin(), observers.end(), &observer) == observers.end()) observers.push_back(&observer);
}

void AppFocus::Leave(Observer& observer) {
  std::vector<Observer*>& observers = Observers();
  observers.erase(std::remove(observers.begin(), observers.end(), &observer), observers.end());
}

void AppFocus::Reset() { focused = true; }

}  // namespace platform
