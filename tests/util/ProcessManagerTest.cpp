/*
 * Exercises a manager that keeps numbered processes and runs one of them at a time. Processes are
 * added first; start enters one with init, update calls proc on the current one, and next calls
 * fin on it before init on its successor. Steps write to a shared journal, so the tests compare
 * the exact order of calls. The stored entry and the current process are separate things:
 * replacing an entry doesn't touch what is running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "util/ProcessManager.h"
#include "util/ProcessTypeDef.h"

namespace {

using Journal = std::vector<std::string>;

// Notes every step as "name.step"; init may run a probe, to see the manager from inside a step.
class Step : public ProcessBase {
 public:
  Step(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  void init() override {
    note("init");
    if (onInit) onInit();
  }
  void proc() override { note("proc"); }
  void fin() override { note("fin"); }

  std::function<void()> onInit;
  // Set by OwningManager and compared by address alone, so it is never dereferenced.
  const void* owner = nullptr;

 private:
  void note(const char* step) { journal_->push_back(name_ + "." + step); }
  std::string name_;
  Journal* journal_;
};

// A screen's manager hands its processes their owner before they are stored.
class OwningManager : public ProcessManager {
 public:
  explicit OwningManager(Journal* journal) : journal_(journal) {}

 protected:
  void doAdd(const std::shared_ptr<ProcessBase>& process) override {
    journal_->push_back("doAdd");
    // The cast is unchecked and holds because the tests add nothing but Step objects to this
    // manager.
    static_cast<Step*>(process.get())->owner = this;
  }

 private:
  Journal* journal_;
};

class ProcessManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Step> make(const std::string& name) { return std::make_shared<Step>(name, &journal); }

  Journal journal;
  ProcessManager manager;
};

TEST_F(ProcessManagerTest, UpdateBeforeAnyStartDoesNothing) {
  // Adding a process doesn't make it current, so update has nothing to call yet.
  manager.add(0, make("a"));
  manager.update(1.0f / 60);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ProcessManagerTest, NextLeavesTheOldProcessThenEntersTheNewOneAndOnlyThenMakesItCurrent) {
  auto a = make("a");
  auto b = make("b");
  manager.add(1, a);
  manager.add(2, b);
  manager.start(1);
  manager.update(0);
  journal.clear();

  // Calling update from inside b's init shows when the switch happens. The current process is
  // still a, so a.proc runs even though a.fin already has; b gets its first proc once next has
  // returned. A process must therefore tolerate one more proc after fin if its successor updates
  // the manager while entering.
  b->onInit = [this] { manager.update(0); };  // still a's frame while b enters
  manager.next(2);
  EXPECT_EQ(journal, (Journal{"a.fin", "b.init", "a.proc"}));

  journal.clear();
  manager.update(0);
  EXPECT_EQ(journal, Journal{"b.proc"});
}

TEST_F(ProcessManagerTest, NextToTheCurrentNumberReentersIt) {
  manager.add(1, make("a"));
  manager.start(1);
  journal.clear();
  // Going to the current number is a full restart with fin and init, unlike Mode, where it does
  // nothing.
  manager.next(1);
  EXPECT_EQ(journal, (Journal{"a.fin", "a.init"}));
}

TEST_F(ProcessManagerTest, AnUnknownNumberWritesOneLineAndKeepsTheCurrentProcess) {
  manager.add(1, make("a"));
  manager.start(1);
  journal.clear();

  LogCapture log;
  // The number is looked up before the current process is left: no a.fin appears, and a goes on
  // running after both failed calls.
  manager.next(99);
  manager.start(98);
  manager.update(0);

  EXPECT_EQ(journal, Journal{"a.proc"});
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, Log::Level::Error);
  EXPECT_EQ(lines[0].file, "Classes/util/Process");
  // File and line are fixed values in the message and don't point at the caller, so they must not
  // change when code moves.
  EXPECT_EQ(lines[0].line, 79);
  // The text says that the type does not exist, followed by the number asked for.
  EXPECT_EQ(lines[0].text, "存在しないタイプです 99");
  EXPECT_EQ(lines[1].text, "存在しないタイプです 98");
}

TEST_F(ProcessManagerTest, AStartWithNothingRegisteredLeavesNothingRunning) {
  LogCapture log;
  manager.start(0);
  manager.update(0);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log.count(), 1u);
  // Looking up an unregistered number gives null and writes no line.
  EXPECT_EQ(manager.get(0), nullptr);
}

TEST(ProcessManagerAdd, ReplacingAnEntryHandsTheNewProcessOverFirstAndKeepsTheCurrentOne) {
  Journal journal;
  OwningManager manager(&journal);
  auto first = std::make_shared<Step>("first", &journal);
  auto second = std::make_shared<Step>("second", &journal);
  manager.add(1, first);
  manager.start(1);
  journal.clear();

  // doAdd sees the new process before it is stored: its init can rely on what doAdd gave it.
  second->onInit = [&] { journal.push_back(second->owner == &manager ? "owned" : "not owned"); };
  // The first process is still current, so the manager has to keep it alive itself after its entry
  // is overwritten. The new one takes effect at the next switch.
  manager.add(1, second);
  EXPECT_EQ(manager.get(1), second);
  manager.update(0);
  EXPECT_EQ(journal, (Journal{"doAdd", "first.proc"})) << "the replaced process stays current";

  journal.clear();
  // The same number now leads to the second process, so fin goes to the old object and init to the
  // new one.
  manager.next(1);
  EXPECT_EQ(journal, (Journal{"first.fin", "second.init", "owned"}));
}

// Typed forms: a process class carries its number.
class PFirst : public Step, public ProcessTypeDef<3> {
 public:
  PFirst() : Step("first", journal()) {}
  // Process classes in the typed form are built without arguments and can't be handed a journal,
  // so both share this one. A function-local static is created on first call, which makes it ready
  // while the Step base is being constructed.
  static Journal* journal() {
    static Journal j;
    return &j;
  }
};
class PSecond : public Step, public ProcessTypeDef<7> {
 public:
  PSecond() : Step("second", PFirst::journal()) {}
};

TEST(ProcessManagerTyped, ProcessClassesAreAddedAndEnteredUnderTheirNumbers) {
  Journal& journal = *PFirst::journal();
  // The static journal outlives the test, so entries from an earlier run in the same process must
  // go first.
  journal.clear();
  ProcessManager manager;
  // This form builds the process itself and takes its number from the class; the next line passes
  // both by hand and must end up the same way.
  manager.add<PFirst>();
  manager.add(PSecond::TYPE, std::make_shared<PSecond>());
  ASSERT_NE(manager.get(3), nullptr);
  ASSERT_NE(manager.get(7), nullptr);

  manager.start<PFirst>();
  manager.next<PSecond>();
  manager.update(0);
  EXPECT_EQ(journal, (Journal{"first.init", "first.fin", "second.init", "second.proc"}));
}

}  // namespace
