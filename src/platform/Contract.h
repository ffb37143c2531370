// Checks of the engine's contracts that hold in every build, optimised ones included: a broken contract is a fault
// in the scene's wiring, and going on past it corrupts the scene quietly or hangs.
#pragma once

namespace platform {

[[noreturn]] void FailContract(const char* condition, const char* promise, const char* file, int line);

}  // namespace platform

// PLATFORM_EXPECT(condition, "what the caller promised") stops the program with the promise, the condition and the
// place when the condition is false.
#define PLATFORM_EXPECT(condition, promise) \
  ((condition) ? static_cast<void>(0) : ::platform::FailContract(#condition, promise, __FILE__, __LINE__))
