/*
 * Checks how answer codes sent by the second Java activity change the registered Vrelmanager
 * record and the game. A code arrives on a worker thread: flags on the record change there at
 * once, while events and quitting are queued for the main thread and take effect in the next
 * step(). The tests look at both moments, using a journal filled by event listeners and the
 * application hooks. A record has to be registered through initVrelmanager or initJni before
 * answers have any effect. Commands travel the other way, from the record to the activity, and are
 * skipped when the method does not exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/JniCallbacks.h"
#include "platform/Vrelmanager.h"
#include "support/EngineTest.h"
#include "support/ManualClock.h"

namespace {

using host::JavaHost;
using host::JavaThread;

// Writes what the main loop sees into the journal: the four custom events and the background hook.
class QuitApp : public engine::Application {
 public:
  // The journal is borrowed, so it must outlive the application object.
  explicit QuitApp(std::vector<std::string>* journal) : journal_(journal) {}
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    // Records whether the loop had already ended, so a wrong order of background hook and end
    // shows up in the journal text.
    const bool ended = engine::Director::getInstance()->isEnded();
    journal_->push_back(ended ? "background after the end" : "background");
  }
  void applicationWillEnterForeground() override { journal_->push_back("foreground"); }

 private:
  std::vector<std::string>* journal_;
};

class VrelmanagerTest : public testsupport::EngineTest {
 protected:
  // WORKER mode makes the answers come from a thread other than the test's, which is what the
  // threading checks rely on.
  void SetUp() override {
    EngineTest::SetUp();
    JavaHost::getInstance().reset();
    JavaThread::getInstance().setMode(JavaThread::Mode::WORKER);
    listen();
  }
  void TearDown() override {
    // The worker must be idle before the record is unregistered and the hosts are reset, so that
    // no late answer runs in the middle of the cleanup.
    EXPECT_TRUE(JavaThread::getInstance().waitUntilIdle());
    initVrelmanager(nullptr);
    host::VrelCommands::getInstance().reset();
    JavaHost::getInstance().reset();
    EngineTest::TearDown();
  }

  void listen() {
    for (const char* name : {Vrelmanager::EVENT_AD01_OK, Vrelmanager::EVENT_AD_TV_OK, Vrelmanager::EVENT_AD02_OK,
                             Vrelmanager::EVENT_AD02_NO_OK}) {
      director()->getEventDispatcher()->addCustomEventListener(name, [this, name](engine::EventCustom*) {
        // An event delivered on the wrong thread gets a suffix, and the comparison with the plain
        // name then fails.
        journal.push_back(std::string(name) + (director()->isMainThread() ? "" : " off the main thread"));
      });
    }
  }

  // The second activity answers on its own thread.
  static void answerFromJava(const std::vector<int>& codes) {
    // The codes are captured by value because the lambda runs on the worker. They are sent within
    // one call, so they keep their order.
    JavaThread::getInstance().call([codes](JNIEnv* env) {
      for (int code : codes) {
        Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_VrelCallC(env, engine::jni::classRef(host::kSecondActivity),
                                                               code);
      }
    });
    // Waiting makes the helper synchronous: when it returns, the flags are set and main-thread
    // work is queued, but not yet run.
    ASSERT_TRUE(JavaThread::getInstance().waitUntilIdle());
  }

  std::vector<std::string> journal;
};

TEST_F(VrelmanagerTest, EveryAnswerCode) {
  struct Case {
    int code;
    std::vector<std::string> onTheMainThread;  // after the next frame
    bool quitDialog, extraOfferButton, privacyButton;  // at once, on the answering thread
    bool ended;
  };
  // Codes 1 to 4 send an event, 50 quits, 99 turns the quit dialog off, and 100 and 101 each
  // switch on one button. Elsewhere the flags show their start values, with only the quit dialog
  // on.
  const std::vector<Case> cases = {
      {1, {"Ad01OK"}, true, false, false, false},
      {2, {"AdTVOK"}, true, false, false, false},
      {3, {"Ad02OK"}, true, false, false, false},
      {4, {"Ad02NoOK"}, true, false, false, false},
      {50, {"background"}, true, false, false, true},
      {99, {}, false, false, false, false},
      {100, {}, true, true, false, false},
      {101, {}, true, false, true, false},
      // Unknown codes change nothing.
      {0, {}, true, false, false, false},
      {5, {}, true, false, false, false},
      {49, {}, true, false, false, false},
      {51, {}, true, false, false, false},
      {98, {}, true, false, false, false},
      {102, {}, true, false, false, false},
      {-1, {}, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // The reset removes the event listeners along with a possible end from the previous case, so
    // they are added again. Otherwise the events would not reach the journal.
    resetEngine();
    listen();
    journal.clear();
    QuitApp app(&journal);
    // A new record per case brings the flags back to their start values.
    auto record = std::make_unique<Vrelmanager>();
    initVrelmanager(record.get());

    answerFromJava({c.code});
    EXPECT_EQ(record->isQuitDialog(), c.quitDialog);
    EXPECT_EQ(record->isExtraOfferButton(), c.extraOfferButton);
    EXPECT_EQ(record->isPrivacyButton(), c.privacyButton);
    EXPECT_TRUE(journal.empty()) << "game state is not touched on the Java thread";
    // Codes that only change flags queue nothing, and the others queue exactly one task.
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), c.onTheMainThread.empty() ? 0u : 1u);

    step();
    // For code 50 the plain "background" entry proves that the hook runs before the loop is marked
    // as ended.
    EXPECT_EQ(journal, c.onTheMainThread);
    EXPECT_EQ(director()->isEnded(), c.ended);
    // Unregistered before the record is destroyed at the end of the round, so no registered
    // pointer is left to a dead object.
    initVrelmanager(nullptr);
  }
}

TEST_F(VrelmanagerTest, QuitWithoutAnApplicationStillEndsTheLoop) {
  Vrelmanager record;
  initVrelmanager(&record);
  // No application object exists in this test, so the background hook has nobody to call, and the
  // end must follow all the same.
  answerFromJava({Vrelmanager::ANSWER_QUIT});
  step();
  EXPECT_TRUE(director()->isEnded());
}

TEST_F(VrelmanagerTest, PostedAnswersKeepTheirOrderAndFlagsDoNotWait) {
  Vrelmanager record;
  initVrelmanager(&record);
  // Flag codes 100 and 99 sit between event codes. They take effect before the step, while the
  // events wait and then come out as 4, 1, 2, 3.
  answerFromJava({4, 1, 100, 2, 99, 3});
  EXPECT_TRUE(record.isExtraOfferButton());
  EXPECT_FALSE(record.isQuitDialog());
  EXPECT_TRUE(journal.empty());
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Ad02NoOK", "Ad01OK", "AdTVOK", "Ad02OK"}));
}

TEST_F(VrelmanagerTest, AnswersReachNothingBeforeARecordIsRegistered) {
  QuitApp app(&journal);
  // Constructing a record does not register it, so the answers below find none and are dropped,
  // including the quit.
  Vrelmanager record;
  answerFromJava({1, 50, 99, 100, 101});
  EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);
  step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(director()->isEnded());
  EXPECT_TRUE(record.isQuitDialog());
  EXPECT_FALSE(record.isExtraOfferButton());
  EXPECT_FALSE(record.isPrivacyButton());
}

TEST_F(VrelmanagerTest, InitJniRegistersTheRecordAndSendsStart) {
  host::VrelCommands::getInstance().install(JavaHost::getInstance());
  // The simulated activity will answer "start" with 101 and then 1, one code for a flag and one
  // for an event.
  host::VrelCommands::getInstance().script("start", {101, 1});
  Vrelmanager record;
  // The record must be registered before "start" is sent, because the answer can arrive on the
  // other thread straight away.
  record.initJni();
  ASSERT_TRUE(JavaThread::getInstance().waitUntilIdle());
  EXPECT_EQ(host::VrelCommands::getInstance().getCommands(), std::vector<std::string>{"start"});
  const auto calls = JavaHost::getInstance().callsTo("VrelCallJava");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].className, host::kSecondActivity);
  EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
  EXPECT_TRUE(record.isPrivacyButton()) << "the answer reached this record";
  // The flag was already visible above, but the event for code 1 needs this frame.
  step();
  EXPECT_EQ(journal, std::vector<std::string>{"Ad01OK"});
}

TEST_F(VrelmanagerTest, CommandsToAnActivityWithoutTheMethodAreSkipped) {
  for (const char* command : {"start", "Quit", "Ad01", "Ad02", "AdTV", "TEVU", "YSTL"}) {
    Vrelmanager::VrelManagerCallJni(command);
  }
  // The host has no methods after SetUp, so the commands are not even recorded as calls.
  EXPECT_TRUE(JavaHost::getInstance().getCalls().empty());
  host::registerActivityMethods(JavaHost::getInstance());
  Vrelmanager::VrelManagerCallJni("Quit");
  const auto calls = JavaHost::getInstance().getCalls();
  // Only the new command arrives: those skipped earlier are not kept and sent later.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].toString(), std::string(host::kSecondActivity) + ".VrelCallJava(\"Quit\")");
}

TEST(Vrelmanager, StartValuesAndTheSharedRecord) {
  Vrelmanager fresh;
  EXPECT_TRUE(fresh.isQuitDialog());
  EXPECT_FALSE(fresh.isExtraOfferButton());
  EXPECT_FALSE(fresh.isPrivacyButton());
  EXPECT_NE(Vrelmanager::getInstance(), nullptr);
  EXPECT_EQ(Vrelmanager::getInstance(), Vrelmanager::getInstance());
}

TEST(Vrelmanager, TimeHelpers) {
  ManualClock clock(1700000000);
  EXPECT_EQ(Vrelmanager::getNowTime(), 1700000000);
  // 1999 ms adds one second, since the rest is dropped instead of rounded up.
  clock.advanceMs(1999);
  EXPECT_EQ(Vrelmanager::getNowTime(), 1700000001) << "whole seconds";

  // Hours have no leading zero and do not wrap at a day: 90000 s is 25 * 3600, giving "25:00:00".
  // Minutes and seconds always have two digits, as in 3661 = 3600 + 60 + 1, giving "1:01:01".
  const std::vector<std::pair<int, const char*>> cases = {
      {0, "0:00:00"}, {59, "0:00:59"}, {60, "0:01:00"}, {3599, "0:59:59"},
      {3661, "1:01:01"}, {86399, "23:59:59"}, {90000, "25:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Vrelmanager::formatTime(seconds), text) << seconds;
}

}  // namespace
