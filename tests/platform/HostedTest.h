#pragma once
// Fixture for managers that talk to the simulated Java activities: a clean engine and the activities of
// testsupport::SimulatedActivities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/AdNetwork.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "support/EngineTest.h"
#include "support/SimulatedActivities.h"

namespace platformtest {

class HostedTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    activities_.start();
  }
  void TearDown() override {
    activities_.stop();
    EngineTest::TearDown();
  }

  static host::JavaHost& javaHost() { return host::JavaHost::getInstance(); }
  static host::AdNetwork& ads() { return host::AdNetwork::getInstance(); }

  // Lets the Java thread answer, then runs one frame so the posted answers reach the game.
  static void answer() {
    ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    step();
  }

  // "method(arg, ...)" of every call to the method, in order.
  static std::vector<std::string> calls(const std::string& method) {
    std::vector<std::string> out;
    for (const auto& call : javaHost().callsTo(method)) {
      std::string text = method + "(";
      for (size_t n = 0; n < call.args.size(); ++n) text += (n ? ", " : "") + call.args[n].toString();
      out.push_back(text + ")");
    }
    return out;
  }

 private:
  testsupport::SimulatedActivities activities_;
};

}  // namespace platformtest
