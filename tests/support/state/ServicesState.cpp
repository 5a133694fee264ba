// Before every test: no network time yet, and the probe back at its first site.

#include "services/network/NetworkChecker.h"
#include "services/network/NetworkTool.h"
#include "support/StateReset.h"

namespace {

void ResetServices() {
  NetworkTool::netTime = DateTime();
  NetworkTool::pingState = false;
  NetworkChecker::urlindex = 0;
}

const bool registered = test::ResetBeforeEachTest(&ResetServices);

}  // namespace
