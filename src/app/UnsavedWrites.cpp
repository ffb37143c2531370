/*
 * Counts the saves that failed or were withheld since the object was made, by comparing running
 * totals with those noted at construction.
 */
#include "app/UnsavedWrites.h"

#include "core/KeptFile.h"
#include "platform/Files.h"

namespace app {

UnsavedWrites::UnsavedWrites()
    : failedBefore(platform::Files::FailedWrites()), withheldBefore(KeptFile::WithheldWrites()) {}

int UnsavedWrites::Count() const {
  // With failures going from 2 to 3 and withheld staying at 1, this gives 3 - 2 + 1 - 1 = 1.
  return platform::Files::FailedWrites() - failedBefore + KeptFile::WithheldWrites() - withheldBefore;
}

bool UnsavedWrites::Report(const std::string& name, const std::string& during, std::ostream& err) const {
  const int count = Count();
  if (count == 0) return false;
  err << "elvenguard: " << (name.empty() ? "" : name + ": ") << count << (count == 1 ? " save" : " saves")
      << " of the data folder failed during " << during << " (see the errors above)\n";
  return true;
}

}  // namespace app
