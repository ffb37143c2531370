/*
 * Keeps one sender per thread and passes each code to it, or returns a plain line with the code.
 */
#include "platform/ShareSheet.h"

namespace platform {

namespace {

ShareSheet::Sender& Current() {
  static thread_local ShareSheet::Sender sender;
  return sender;
}

}  // namespace

void ShareSheet::SetSender(Sender sender) { Current() = std::move(sender); }

std::string ShareSheet::Send(const std::string& code) { return Current() ? Current()(code) : "Code: " + code; }

}  // namespace platform
