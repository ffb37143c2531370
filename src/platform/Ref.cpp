/*
 * Stops the program with a message on stderr when a checked reference is read while empty.
 */
#include "platform/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace platform {

void RefBase::FailEmpty(const std::type_info& target) const {
  std::string message = "A reference to " + TypeName(target) +
                        " was read while it points at nothing: it was never wired, or its target was freed";
  // An empty description means no holder to name, so the message goes out without it.
  const std::string holder = Scene::DescribeHolder(*this);
  if (!holder.empty()) message += " (" + holder + ")";
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}

}  // namespace platform
