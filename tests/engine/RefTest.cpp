/*
 * Follows reference counts from creation to destruction with a node class that counts its live
 * instances. A created object starts with one reference owned by the autorelease pool, and step()
 * runs a frame that drains the pool. What survives that frame shows who else holds a reference: a
 * retain, a RefPtr or a parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testsupport::EngineTest;

int liveProbes = 0;

// A node whose init succeeds or fails on request, counting live instances.
class Probe : public Node {
 public:
  static Probe* create(bool succeed) { return createWithInit<Probe>(succeed); }
  ENGINE_CREATE_FUNC(Probe)

  Probe() { ++liveProbes; }
  ~Probe() override { --liveProbes; }
  bool init() override { return init(true); }
  // Node::init() runs even when failure is requested, so the failing case gives up an already
  // initialised node.
  bool init(bool succeed) { return Node::init() && succeed; }
};

class RefTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    liveProbes = 0;
  }
};

TEST_F(RefTest, CreateAutoreleasesAndThePoolLetsGoAtTheEndOfTheFrame) {
  Probe* probe = Probe::create();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->getReferenceCount(), 1u);
  EXPECT_TRUE(AutoreleasePool::getInstance().contains(probe));
  EXPECT_EQ(liveProbes, 1);
  // The single reference was the pool's, so draining it destroys the probe.
  step();
  EXPECT_EQ(liveProbes, 0);
}

TEST_F(RefTest, FailedInitFreesTheObjectAndReturnsNull) {
  EXPECT_EQ(Probe::create(false), nullptr);
  EXPECT_EQ(liveProbes, 0);
  EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(RefTest, RetainKeepsAnObjectPastThePool) {
  Probe* probe = Probe::create(true);
  probe->retain();
  step();
  EXPECT_EQ(liveProbes, 1);
  probe->release();
  EXPECT_EQ(liveProbes, 0) << "freed synchronously with the last reference";
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
  RefPtr<Probe> held(Probe::create(true));
  EXPECT_EQ(held->getReferenceCount(), 2u);
  RefPtr<Probe> copy = held;
  EXPECT_EQ(held->getReferenceCount(), 3u);
  // A move hands the reference over, so the count stays at 3 and the source ends up null.
  RefPtr<Probe> moved = std::move(copy);
  EXPECT_FALSE(copy);
  EXPECT_EQ(held->getReferenceCount(), 3u);
  step();
  // After the pool's share is gone, held and moved remain; dropping one must not free the probe.
  moved.reset();
  EXPECT_EQ(liveProbes, 1);
  held = nullptr;
  EXPECT_EQ(liveProbes, 0);
}

TEST_F(RefTest, ChildrenLiveAsLongAsTheirParent) {
  RefPtr<Node> parent(Node::create());
  parent->addChild(Probe::create(true));
  step();
  EXPECT_EQ(liveProbes, 1);
  parent = nullptr;
  EXPECT_EQ(liveProbes, 0);
}

}  // namespace
