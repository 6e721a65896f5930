#pragma once
// Fixture for code that reads master data through the cloud store client: a fresh database built from the
// real scripts, the simulated store answering on the host's Java thread from the sample data set (or from a
// folder the test fills), an empty master cache manager, an empty main-thread queue and Japan's time zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixedTimeZone.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"

namespace testsupport {

class MasterDataTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Serves the test's own folder (cloudFolder()) instead of the sample data set.
  void serveOwnFolder();
  const TempFolder& cloudFolder() const { return cloudFolder_; }

  // Lets the Java thread answer, then runs what it posted, as the next frame would.
  static void deliver();
  // Java calls made so far to the two read methods, as "method collection target".
  static std::vector<std::string> readCalls();
  // The rows of master_cache as "collection|document|query".
  static std::vector<std::string> cacheKeys();

 private:
  FixedTimeZone zone_;
  TempDatabase database_;
  TempFolder cloudFolder_;
};

}  // namespace testsupport
