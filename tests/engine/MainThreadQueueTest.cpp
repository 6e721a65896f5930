/*
 * Checks a process-wide queue whose posted functions run when drain is called, on the thread that
 * calls it. Since the tests share the one instance, each begins by clearing it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace {

TEST(MainThreadQueue, RunsInPostingOrderAndDefersWorkPostedWhileDraining) {
  auto& queue = engine::MainThreadQueue::getInstance();
  queue.clear();
  std::vector<int> seen;
  queue.post([&] { seen.push_back(1); });
  queue.post([&] {
    seen.push_back(2);
    queue.post([&] { seen.push_back(3); });
  });
  // The function posted during the drain is left for the next one, so this pass counts 2. Work
  // that keeps reposting itself therefore cannot hold a drain forever.
  EXPECT_EQ(queue.drain(), 2u);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, FunctionsPostedFromAnotherThreadRunOnTheDrainingThread) {
  auto& queue = engine::MainThreadQueue::getInstance();
  queue.clear();
  std::vector<int> seen;
  std::thread::id ranOn;
  std::thread worker([&] {
    // The index is captured by value because the loop variable is gone by the time the function
    // runs. The worker only posts; it never touches the vector.
    for (int i = 0; i < 100; ++i) queue.post([&, i] { seen.push_back(i); ranOn = std::this_thread::get_id(); });
  });
  worker.join();
  queue.drain();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace

namespace {

TEST(MainThreadQueue, AThrowingFunctionIsLoggedAndTheRestStillRun) {
  auto& queue = engine::MainThreadQueue::getInstance();
  queue.clear();
  std::vector<std::string> lines;
  auto previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  std::vector<int> seen;
  queue.post([&] { seen.push_back(1); });
  queue.post([] { throw -1; });
  queue.post([] { throw std::runtime_error("bad answer"); });
  queue.post([&] { seen.push_back(4); });
  // Functions that throw count as run, so the result is 4 although two of them failed.
  EXPECT_EQ(queue.drain(), 4u);
  // The temporary sink refers to a local vector, so the earlier one must be back before the test
  // ends.
  engine::setLogSink(previous);
  EXPECT_EQ(seen, (std::vector<int>{1, 4}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("-1"), std::string::npos);
  EXPECT_NE(lines[1].find("bad answer"), std::string::npos);
}

}  // namespace
