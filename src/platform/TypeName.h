// The readable name of a type, for messages about faults.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

std::string TypeName(const std::type_info& type);

}  // namespace platform
