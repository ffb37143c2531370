#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/Scene.h"

// Counts heap allocations while a test asks for it; the whole test program shares these operators.
// Delete is replaced too so that every allocation and release pair up, also under the sanitizers.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The library's temporary buffers (std::stable_sort) come from the nothrow form; it must pair with our delete too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
// g++ takes the malloc inside our new for a mismatch with free here; they do pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

class Idle : public platform::Component {
 public:
  int updates = 0;
  void OnUpdate() override { ++updates; }
  void OnFixedUpdate() override {}
};

TEST(FrameAllocation, AFrameInWhichNothingHappensAllocatesNothing) {
  platform::Scene scene;
  for (int i = 0; i < 100; ++i) {
    platform::GameObject& object = scene.CreateObject("idle");
    object.tag = "Unit";
    Idle& idle = object.AddComponent<Idle>();
    idle.StartRoutine([]() -> platform::Routine { co_await platform::WaitSeconds{1000.0f}; }());
  }
  for (int i = 0; i < 3; ++i) scene.RunFrame(1.0f / 60.0f);

  allocations = 0;
  counting = true;
  for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60.0f);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_EQ(scene.Roots().front()->GetComponent<Idle>()->updates, 123);
}

}  // namespace
