/*
 * Reports a broken contract on stderr, flushing it before abort, which need not flush streams
 * itself.
 */
#include "platform/Contract.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FailContract(const char* condition, const char* promise, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken contract: %s (%s)\n", file, line, promise, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
