/*
 * Builds the decorator components from small recording parts and checks the order in which they
 * run. The components, the stopwatch and the hook all append to the fixture's one journal, so a
 * test runs the outer object and compares the whole list. The stopwatch tests also capture the
 * log, since the logging stopwatch reports there while passing on the inner time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "util/decorator/BranchedComponent.h"
#include "util/decorator/CompositeComponent.h"
#include "util/decorator/DecoratorComponent.h"
#include "util/decorator/LoggingStopwatch.h"
#include "util/decorator/PredicatedComponent.h"
#include "util/decorator/ProfilingComponent.h"

namespace {

using namespace Decorator;
using Journal = std::vector<std::string>;

// Keeps a plain pointer to the journal, which must outlive it; the fixture's own member serves for
// that.
class Noted : public IComponent {
 public:
  Noted(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  void Something() override { journal_->push_back(name_); }

 private:
  std::string name_;
  Journal* journal_;
};

class Fixed : public IPredicate {
 public:
  explicit Fixed(bool value) : value(value) {}
  bool Evaluate() override { return value; }
  // Public so that a test can change the answer while components already hold the predicate.
  bool value;
};

// Answers a set time, and notes its calls.
class FakeStopwatch : public IStopwatch {
 public:
  FakeStopwatch(int ms, Journal* journal) : ms_(ms), journal_(journal) {}
  void Start() override { journal_->push_back("start"); }
  int Stop() override {
    journal_->push_back("stop");
    return ms_;
  }

 private:
  int ms_;
  Journal* journal_;
};

class Announcing : public DecoratorComponent {
 public:
  Announcing(std::shared_ptr<IComponent> inner, Journal* journal)
      : DecoratorComponent(std::move(inner)), journal_(journal) {}

 protected:
  void SomethingElse() override { journal_->push_back("announce"); }

 private:
  Journal* journal_;
};

class DecoratorTest : public ::testing::Test {
 protected:
  std::shared_ptr<IComponent> noted(const std::string& name) { return std::make_shared<Noted>(name, &journal); }
  Journal journal;
};

TEST_F(DecoratorTest, ADecoratorRunsItsHookBeforeTheComponent) {
  // The base class's own hook leaves no trace, so the first run adds just "inner".
  DecoratorComponent plain(noted("inner"));
  plain.Something();
  Announcing announcing(noted("inner"), &journal);
  announcing.Something();
  EXPECT_EQ(journal, (Journal{"inner", "announce", "inner"}));
}

TEST_F(DecoratorTest, PredicatesGuardAndBranchEachTimeTheyRun) {
  auto predicate = std::make_shared<Fixed>(true);
  PredicatedComponent guarded(noted("guarded"), predicate);
  BranchedComponent branched(noted("first"), noted("second"), predicate);

  guarded.Something();
  branched.Something();
  // The answer changes after both components were built. Four runs leave three entries: the
  // guarded one adds nothing when false, and the branched one moves to its second component.
  predicate->value = false;
  guarded.Something();
  branched.Something();
  EXPECT_EQ(journal, (Journal{"guarded", "first", "second"}));
}

TEST_F(DecoratorTest, ACompositeRunsItsComponentsInOrderAsOftenAsTheyWereAdded) {
  CompositeComponent composite;
  composite.Something();
  EXPECT_TRUE(journal.empty()) << "an empty composite does nothing";

  auto twice = noted("twice");
  composite.AddComponent(twice);
  composite.AddComponent(noted("once"));
  composite.AddComponent(twice);
  composite.Something();
  EXPECT_EQ(journal, (Journal{"twice", "once", "twice"}));

  journal.clear();
  // One removal drops both places of this component. The next call passes a new object that
  // matches nothing and must leave the list alone.
  composite.RemoveComponent(twice);
  composite.RemoveComponent(noted("never added"));
  composite.Something();
  EXPECT_EQ(journal, Journal{"once"});
}

TEST_F(DecoratorTest, AProfiledComponentIsTimedAndTheLoggingStopwatchReportsSeconds) {
  LogCapture log;
  // The inner stopwatch answers in milliseconds: 1500 is logged as 1.500000 seconds.
  auto stopwatch = std::make_shared<LoggingStopwatch>(std::make_shared<FakeStopwatch>(1500, &journal));
  ProfilingComponent profiled(noted("work"), stopwatch);
  profiled.Something();

  EXPECT_EQ(journal, (Journal{"start", "work", "stop"}));
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, Log::Level::Print);
  EXPECT_EQ(lines[0].file, "Classes/util/decorator/LoggingStopwatch");
  // The position of the log call is part of the expectation, so moving that call in its source
  // file fails this test.
  EXPECT_EQ(lines[0].line, 26);
  EXPECT_EQ(lines[0].text, "Stopwatch stopped after 1.500000 seconds");
}

TEST_F(DecoratorTest, TheLoggingStopwatchAnswersTheInnerTime) {
  struct Case {
    int ms;
    const char* text;
  };
  // The value is divided by 1000 as a fraction, so 1 ms is not lost, and a negative time keeps its
  // sign.
  const Case cases[] = {{0, "0.000000"}, {1, "0.001000"}, {61001, "61.001000"}, {-250, "-0.250000"}};
  for (const Case& c : cases) {
    // A new capture for each case, so a line from an earlier case cannot satisfy the check.
    LogCapture log;
    LoggingStopwatch stopwatch(std::make_shared<FakeStopwatch>(c.ms, &journal));
    stopwatch.Start();
    EXPECT_EQ(stopwatch.Stop(), c.ms);
    EXPECT_TRUE(log.contains(std::string("after ") + c.text + " seconds")) << c.ms;
  }
}

}  // namespace
