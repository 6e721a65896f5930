/*
 * Checks a lazily created instance per type that can be deleted and made anew. The test type
 * counts its constructions and destructions, which shows whether a call created something, reused
 * it or removed it. The counters and the instance are static, so the fixture clears both before
 * each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "util/Singleton.h"

namespace {

struct Counted {
  // Atomic because, if creation were not guarded, several threads could run the constructor at
  // once and the count must still be right.
  static inline std::atomic<int> constructed{0};
  static inline std::atomic<int> destroyed{0};
  Counted() { ++constructed; }
  ~Counted() { ++destroyed; }
  int value = 0;
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the counters are zeroed: it may destroy a leftover instance, which
    // would otherwise count as a destruction in this test.
    Singleton<Counted>::reset();
    Counted::constructed = 0;
    Counted::destroyed = 0;
  }
  void TearDown() override { Singleton<Counted>::reset(); }
};

TEST_F(SingletonTest, ExistsDoesNotCreate) {
  EXPECT_FALSE(Singleton<Counted>::exists());
  EXPECT_FALSE(Singleton<Counted>::exists());
  EXPECT_EQ(Counted::constructed, 0);
}

TEST_F(SingletonTest, CreateAndGetInstanceShareOneInstance) {
  Counted* created = Singleton<Counted>::create();
  EXPECT_TRUE(Singleton<Counted>::exists());
  EXPECT_EQ(Singleton<Counted>::create(), created);
  EXPECT_EQ(Singleton<Counted>::getInstance(), created);
  EXPECT_EQ(Counted::constructed, 1);
}

TEST_F(SingletonTest, GetInstanceCreatesWhenAbsent) {
  Singleton<Counted>::getInstance()->value = 7;
  EXPECT_TRUE(Singleton<Counted>::exists());
  // create on an existing instance returns it unchanged, so the 7 survives.
  EXPECT_EQ(Singleton<Counted>::create()->value, 7);
}

TEST_F(SingletonTest, ResetDeletesAndTheNextUseStartsFresh) {
  Singleton<Counted>::getInstance()->value = 7;
  Singleton<Counted>::reset();
  EXPECT_FALSE(Singleton<Counted>::exists());
  EXPECT_EQ(Counted::destroyed, 1);
  EXPECT_EQ(Singleton<Counted>::getInstance()->value, 0);
  EXPECT_EQ(Counted::constructed, 2);
  Singleton<Counted>::reset();
  Singleton<Counted>::reset();  // resetting nothing is harmless
  EXPECT_EQ(Counted::destroyed, 2);
}

TEST_F(SingletonTest, ThreadsRacingOnFirstUseGetOneInstance) {
  std::vector<std::thread> threads;
  // Sized up front so that each thread writes to its own slot without a lock or a reallocation;
  // the joins below make those writes visible before they are read.
  std::vector<Counted*> seen(8, nullptr);
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = Singleton<Counted>::getInstance(); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counted::constructed, 1);
  for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
