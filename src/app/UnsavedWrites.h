// The saves of the data folder that a headless run could not make, failed or withheld (a read-only folder, a file
// that could not be read), so that the run ends with a non-zero exit instead of passing with its progress lost.
#pragma once

#include <ostream>
#include <string>

namespace app {

class UnsavedWrites {
 public:
  UnsavedWrites();  // counts from now on

  int Count() const;
  // When there are any, writes "elvenguard: <name>: N saves of the data folder failed during <during> (see the
  // errors above)" (without "<name>: " when it is empty) and returns true.
  bool Report(const std::string& name, const std::string& during, std::ostream& err) const;

 private:
  int failedBefore;
  int withheldBefore;
};

}  // namespace app
