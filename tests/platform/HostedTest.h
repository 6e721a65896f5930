#pragma once
// Fixture for managers that talk to the simulated Java activities: a clean engine, every activity method
// registered with its simulated answer (ad networks, "Ad02" through the second activity), the answers on
// the Java worker thread, and the second activity's answers reaching a fresh flag record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ActivityMethods.h"
#include "host/AdNetwork.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/JniCallbacks.h"
#include "platform/Vrelmanager.h"
#include "support/EngineTest.h"

namespace platformtest {

class HostedTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
    host::JavaHost& java = javaHost();
    java.reset();
    host::registerActivityMethods(java);
    host::VrelCommands::getInstance().reset();
    host::VrelCommands::getInstance().install(java);
    host::AdNetwork::getInstance().reset();
    host::AdNetwork::getInstance().install(java);
    initVrelmanager(&vrel_);
  }
  void TearDown() override {
    EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    initVrelmanager(nullptr);
    host::VrelCommands::getInstance().reset();
    host::AdNetwork::getInstance().reset();
    javaHost().reset();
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
  Vrelmanager vrel_;
};

}  // namespace platformtest
