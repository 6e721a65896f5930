#pragma once
// The simulated Java activities for one test: every activity method registered with its neutral answer, the
// ad networks with their defaults ("Ad02" answered through the second activity's commands), the answers on
// the Java worker thread, and the second activity's answers reaching a fresh flag record. Call start() in
// SetUp and stop() in TearDown; stop() first lets the Java thread finish.
#include <gtest/gtest.h>

#include "host/ActivityMethods.h"
#include "host/AdNetwork.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/JniCallbacks.h"
#include "platform/Vrelmanager.h"

namespace testsupport {

class SimulatedActivities {
 public:
  void start() {
    host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
    host::JavaHost& java = host::JavaHost::getInstance();
    java.reset();
    host::registerActivityMethods(java);
    host::VrelCommands::getInstance().reset();
    host::VrelCommands::getInstance().install(java);
    host::AdNetwork::getInstance().reset();
    host::AdNetwork::getInstance().install(java);
    initVrelmanager(&vrel_);
  }
  void stop() {
    EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    initVrelmanager(nullptr);
    host::VrelCommands::getInstance().reset();
    host::AdNetwork::getInstance().reset();
    host::JavaHost::getInstance().reset();
  }

 private:
  Vrelmanager vrel_;
};

}  // namespace testsupport
