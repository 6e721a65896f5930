/*
 * Drives the scheduler and the main-thread queue frame by frame and compares logs, counters and
 * frame numbers with the expected ones. The fixture starts a scene, the tests hang nodes or plain
 * targets on it, and step(count, seconds) advances time. Within a frame, posted functions come
 * first, then updates, then actions. Callbacks that change the schedule while it is being walked
 * get cases of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/app/Scheduler.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

namespace {

using namespace engine;
using testsupport::EngineTest;
using testsupport::Journal;
using testsupport::JournaledNode;

class SchedulerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
  }
  Scene* scene = nullptr;
  Journal journal;
};

TEST_F(SchedulerTest, UpdatesRunInTheOrderTheyWereScheduled) {
  for (const char* name : {"c", "a", "b"}) {
    auto* node = JournaledNode::create(name, &journal);
    scene->addChild(node);
    node->scheduleUpdate();
  }
  // Drops whatever the nodes logged while being added, so the comparison sees the frame alone.
  journal.clear();
  step();
  EXPECT_EQ(journal, (Journal{"c:update", "a:update", "b:update"}));
}

TEST_F(SchedulerTest, UnschedulingInsideAnUpdateIsSafe) {
  std::vector<std::string> log;
  auto* a = Node::create();
  auto* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  Scheduler* scheduler = director()->getScheduler();
  // The callback removes its own entry while it is running, and b's entry before its turn. The log
  // must hold one "a" after three frames, with no "b" even in the first.
  scheduler->scheduleUpdate(a, [&](float) {
    log.push_back("a");
    scheduler->unscheduleUpdate(a);
    scheduler->unscheduleUpdate(b);  // removed later in the same frame: skipped at once
  });
  scheduler->scheduleUpdate(b, [&](float) { log.push_back("b"); });
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(SchedulerTest, AnUpdateMayRemoveItsOwnNode) {
  auto* node = JournaledNode::create("self", &journal);
  scene->addChild(node);
  node->scheduleUpdate();
  step();  // drains the pool: the scene holds the only reference
  // The timer's callback drops the last reference to the node, so the node dies while one of its
  // own callbacks is on the stack. Both counts must then be zero, which shows that the update and
  // the timer went with it.
  node->schedule([node](float) { node->removeFromParent(); }, "remove");
  step();
  EXPECT_EQ(journal.back(), "self:destroyed");
  EXPECT_EQ(director()->getScheduler()->getUpdateCount(), 0u);
  EXPECT_EQ(director()->getScheduler()->getTimerCount(), 0u);
}

TEST_F(SchedulerTest, TimersFollowIntervalRepeatAndDelay) {
  struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> expectedFrames;  // frames of 0.25 s in which it fires
  };
  const std::vector<Case> cases = {
      {"every 0.5 s", 0.5f, REPEAT_FOREVER, 0, {2, 4, 6, 8}},
      {"every frame", 0, REPEAT_FOREVER, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"three runs", 0.5f, 2, 0, {2, 4, 6}},
      {"delay then interval", 0.5f, REPEAT_FOREVER, 1.0f, {4, 6, 8}},
      {"once after a delay", 0, 0, 0.75f, {3}},
      {"once at once", 0, 0, 0, {1}},
      // Deadlines 0.3, 0.6 ... 1.8: each fires in the first frame that reaches it.
      {"an interval shorter than two frames keeps its rhythm", 0.3f, REPEAT_FOREVER, 0, {2, 3, 4, 5, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> fired;
    int frame = 0;
    auto* node = Node::create();
    scene->addChild(node);
    node->schedule([&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay, "timer");
    // The loop reuses the outer variable that the callback captured by reference, so each firing
    // records the frame it happened in, counted from 1. With an interval of 0.3, frame 7 ends at
    // 1.75 s, short of the 1.8 deadline, so the timer skips it and fires in frame 8.
    for (frame = 1; frame <= 8; ++frame) step(1, 0.25f);
    EXPECT_EQ(fired, c.expectedFrames);
    // Takes the timer away before the next case, because its callback refers to variables local to
    // this pass.
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, TimerCallbacksGetTheTimeSinceTheirPreviousCall) {
  std::vector<float> times;
  auto* node = Node::create();
  scene->addChild(node);
  node->schedule([&](float dt) { times.push_back(dt); }, 0.5f, "t");
  step(4, 0.25f);
  // The timer fires in frames 2 and 4 and receives the 0.5 s gathered since its last run, not the
  // 0.25 s of the current frame.
  EXPECT_EQ(times, (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(SchedulerTest, SixtyFramesOfASixtiethMakeOneSecond) {
  int fired = 0;
  auto* node = Node::create();
  scene->addChild(node);
  node->schedule([&](float) { ++fired; }, 1.0f, "second");
  // One sixtieth has no exact float value, so a running sum can miss 1.0 slightly. The timer must
  // still fire on frame 60 exactly, neither on 59 nor on 61.
  step(59);
  EXPECT_EQ(fired, 0);
  step(1);
  EXPECT_EQ(fired, 1);
  step(60);
  EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainRestartsTheTimer) {
  std::vector<std::string> log;
  auto* node = Node::create();
  scene->addChild(node);
  node->schedule([&](float) { log.push_back("old"); }, 0.5f, "k");
  step(1, 0.25f);
  // The old timer was due in the next frame. A log with "new" alone shows that the same key
  // replaces the callback instead of adding a second timer.
  node->schedule([&](float) { log.push_back("new"); }, 0.5f, "k");
  step(2, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"new"}));
  node->unschedule("k");
  EXPECT_FALSE(node->isScheduled("k"));
}

TEST_F(SchedulerTest, ANodeThatIsNotRunningStartsWhenItEnters) {
  auto* node = JournaledNode::create("late", &journal);
  // The node has no parent yet, so without this reference the first step would drain the pool and
  // destroy it.
  RefPtr<Node> keep(node);
  int ticks = 0;
  node->scheduleUpdate();
  node->schedule([&](float) { ++ticks; }, "tick");
  step(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ticks, 0);
  // Entering the scene starts both the update and the timer that were scheduled earlier; two
  // frames then give two calls of each.
  scene->addChild(node);
  journal.clear();
  step(2);
  EXPECT_EQ(journal, (Journal{"late:update", "late:update"}));
  EXPECT_EQ(ticks, 2);
}

TEST_F(SchedulerTest, PauseStopsUpdatesAndTimersAndCleanupRemovesThem) {
  auto* node = JournaledNode::create("n", &journal);
  scene->addChild(node);
  int ticks = 0;
  node->scheduleUpdate();
  node->schedule([&](float) { ++ticks; }, "tick");
  node->pause();
  step(2);
  node->resume();
  step(1);
  EXPECT_EQ(ticks, 1);
  // Up to here one frame ran unpaused, hence one tick. Cleanup removes the entries for good, so
  // the next two frames add nothing.
  node->cleanup();
  step(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "n:update"), 1);
}

TEST_F(SchedulerTest, NonNodeTargetsPauseThroughTheScheduler) {
  Scheduler* scheduler = director()->getScheduler();
  // The scheduler is given the address of a plain int, so a target need not be a node. Such a
  // target has no pause() of its own and is paused by pointer.
  int owner = 0;
  int calls = 0;
  scheduler->scheduleUpdate(&owner, [&](float) { ++calls; });
  scheduler->pauseTarget(&owner);
  step(2);
  scheduler->resumeTarget(&owner);
  step(2);
  EXPECT_EQ(calls, 2);
  // The callback refers to locals of this test, so it has to be unscheduled before they go out of
  // scope.
  scheduler->unscheduleAllForTarget(&owner);
  step();
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, PostedFunctionsRunFirstInTheFrameInPostingOrder) {
  std::vector<std::string> log;
  auto* node = Node::create();
  scene->addChild(node);
  director()->getScheduler()->scheduleUpdate(node, [&](float) { log.push_back("update"); });
  node->runAction(CallFunc::create([&] { log.push_back("action"); }));
  auto& queue = MainThreadQueue::getInstance();
  queue.post([&] {
    log.push_back("posted 1");
    // Posted while the queue is being drained, this one waits for the next frame. A function that
    // keeps posting itself therefore cannot hold a frame up forever.
    queue.post([&] { log.push_back("posted during drain"); });
  });
  queue.post([&] { log.push_back("posted 2"); });
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"posted 1", "posted 2", "update", "action"}));
  log.clear();
  step();
  // The action is missing here because CallFunc runs once and finished in the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"posted during drain", "update"}));
}

TEST_F(SchedulerTest, AFunctionPostedFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    for (int i = 0; i < 50; ++i) {
      // The index is copied because the loop variable changes while the function waits. The
      // vectors need no lock: the worker only posts, and the functions that touch them run later
      // on the main thread.
      MainThreadQueue::getInstance().post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  // Joining first makes sure that all 50 functions are queued before the frame, so one step must
  // run them all in order.
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the frame";
  step();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
