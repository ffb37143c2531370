// Counts heap allocations while a test asks for it. It replaces the global allocation operators, so
// include it in exactly one file of a test program; the whole program then shares them.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace testing_support {

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocationCount{0};

// The allocations made while `work` runs.
template <class Work>
long AllocationsDuring(const Work& work) {
  allocationCount = 0;
  countingAllocations = true;
  work();
  countingAllocations = false;
  return allocationCount.load();
}

}  // namespace testing_support

void* operator new(std::size_t size) {
  if (testing_support::countingAllocations) ++testing_support::allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The library's temporary buffers (std::stable_sort) come from the nothrow form; it must pair with our delete too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (testing_support::countingAllocations) ++testing_support::allocationCount;
  return std::malloc(size == 0 ? 1 : size);
}
// Delete is replaced too so that every allocation and release pair up, also under the sanitizers;
// g++ takes the malloc inside our new for a mismatch with free here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
