/*
 * Calls the native entry points from the Java thread, as the activity does, and checks that they
 * only post work to the main-thread queue. The first test counts the posted work and throws it
 * away; the second runs it and looks at the state of the managers. Those managers are shared by
 * the process, so the state one step leaves is where the next begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaString.h"
#include "host/JavaThread.h"
#include "platform/AdScreen.h"
#include "platform/AdvertiseManager.h"
#include "platform/AuthManager.h"
#include "platform/JniCallbacks.h"

namespace {

using host::JavaThread;
using Call = std::function<void(JNIEnv* env, jclass clazz)>;

class JniCallbacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a separate worker thread, work done directly in a callback can be told apart from work
    // posted to the main thread.
    JavaThread::getInstance().setMode(JavaThread::Mode::WORKER);
    engine::MainThreadQueue::getInstance().clear();
    // Taken as a baseline, since strings made elsewhere may still be alive. A callback that kept
    // its Java string would raise the count and fail the check in TearDown.
    strings_ = engine::jni::liveStringCount();
  }
  void TearDown() override {
    engine::MainThreadQueue::getInstance().clear();
    EXPECT_EQ(engine::jni::liveStringCount(), strings_);
  }

  // Makes the call as the main activity does, on the Java thread, and waits for it to return.
  static void fromJava(const Call& call) {
    // The call is copied into the closure, so the Java thread does not depend on the caller's
    // object. The class reference is looked up on the thread that uses it.
    JavaThread::getInstance().call(
        [call](JNIEnv* env) { call(env, engine::jni::classRef(host::kMainActivity)); });
    // A failed assertion leaves only this helper, not the test that called it. The wait also
    // guarantees that the queue is complete when the caller counts it.
    ASSERT_TRUE(JavaThread::getInstance().waitUntilIdle());
  }

  static size_t pending() { return engine::MainThreadQueue::getInstance().pending(); }
  static void drain() { engine::MainThreadQueue::getInstance().drain(); }

 private:
  size_t strings_ = 0;
};

TEST_F(JniCallbacksTest, EveryMainActivityCallbackPostsItsWork) {
  using host::JavaString;
  struct Case {
    const char* name;
    Call call;
  };
  // The arguments need not match anything: slot 99 and request 1000 are unknown, yet the work must
  // still be posted, because judging them is left to the main thread.
  const std::vector<Case> cases = {
      {"readyInterstitial", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_readyInterstitial(e, c); }},
      {"startedInterstitial",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_startedInterstitial(e, c); }},
      {"closeInterstitial", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_closeInterstitial(e, c); }},
      {"rewardedVideo", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_rewardedVideo(e, c, 1); }},
      {"noLoadVideo", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_noLoadVideo(e, c, 2); }},
      {"closedVideo", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_closedVideo(e, c, 3); }},
      {"startedVideo", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_startedVideo(e, c, 99); }},
      {"readyAdScreen", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_readyAdScreen(e, c); }},
      {"closeAdScreen", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_closeAdScreen(e, c); }},
      {"finishAuthInit",
       [](JNIEnv* e, jclass c) {
         // The temporary string lives until the end of this statement, so the native side can read
         // it during the call but not afterwards.
         Java_jp_qorvix_wumbleton_MainActivity_finishAuthInit(e, c, JavaString(e, "uid"), JNI_FALSE);
       }},
      {"finishGetUserToken",
       [](JNIEnv* e, jclass c) {
         Java_jp_qorvix_wumbleton_MainActivity_finishGetUserToken(e, c, JavaString(e, "token"), JNI_TRUE);
       }},
      {"billingFinishCheck",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_billingFinishCheck(e, c, JNI_TRUE); }},
      {"billingDetails",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_billingDetails(e, c, JavaString(e, "[]")); }},
      {"billingBoughtItem", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_billingBoughtItem(e, c); }},
      {"billingBoughtCancel",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_billingBoughtCancel(e, c); }},
      {"billingErrorNetWork",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_billingErrorNetWork(e, c); }},
      {"billingError", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_billingError(e, c); }},
      {"firestoreGet",
       [](JNIEnv* e, jclass c) {
         // No request has this number. That does not matter here, because the posted work is never
         // run.
         Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(e, c, 1000, JavaString(e, "{}"));
       }},
      {"firestoreUseMedal",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_firestoreUseMedal(e, c, 1000); }},
      {"firestoreReceiveUserReward",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserReward(e, c, 1000); }},
      {"firestoreReceiveUserRewardFail",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserRewardFail(e, c, 1000); }},
  };
  for (const Case& c : cases) {
    fromJava(c.call);
    // Exactly one piece: none would mean the report was lost or handled on the wrong thread, two
    // that it would be handled twice.
    EXPECT_EQ(pending(), 1u) << c.name << " posts one piece of work";
    // Dropped unrun: what the work does is checked below, from the managers' start state.
    engine::MainThreadQueue::getInstance().clear();
  }
}

TEST_F(JniCallbacksTest, ReportsReachTheirManagersOnlyOnTheMainThread) {
  struct Case {
    const char* what;
    Call call;
    std::function<bool()> done;
  };
  // The order matters, since each case must start with its condition false. A started video makes
  // the closing case meaningful, and a second one has to start so that the failed load has
  // something to end.
  const std::vector<Case> cases = {
      {"an interstitial has loaded",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_readyInterstitial(e, c); },
       [] { return AdvertiseManager::getInstance().isReadyInterstitial(); }},
      {"a rewarded video started",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_startedVideo(e, c, 5); },
       [] { return AdvertiseManager::getInstance().isShowingRewardedVideo(); }},
      {"it closed", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_closedVideo(e, c, 5); },
       [] { return !AdvertiseManager::getInstance().isShowingRewardedVideo(); }},
      {"another started", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_startedVideo(e, c, 8); },
       [] { return AdvertiseManager::getInstance().isShowingRewardedVideo(); }},
      {"it did not load", [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_noLoadVideo(e, c, 8); },
       [] { return !AdvertiseManager::getInstance().isShowingRewardedVideo(); }},
      {"an app-open ad has loaded",
       [](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_readyAdScreen(e, c); },
       [] { return AdScreenNode::canShow(); }},
      {"sign-in finished",
       [](JNIEnv* e, jclass c) {
         // The string is gone before the work runs: the callback must have copied it.
         Java_jp_qorvix_wumbleton_MainActivity_finishAuthInit(e, c, host::JavaString(e, "user-42"), JNI_TRUE);
       },
       [] { return AuthManager::getInstance().getUserId() == "user-42"; }},
  };
  for (const Case& c : cases) {
    fromJava(c.call);
    // Checked before the drain: the Java call has returned, and the manager must not have changed
    // yet.
    EXPECT_FALSE(c.done()) << c.what << ": not on the Java thread";
    drain();
    EXPECT_TRUE(c.done()) << c.what;
  }
}

TEST_F(JniCallbacksTest, SlotsOutsideTheNineAreIgnored) {
  // Valid slots run from 0 to 8, so these are one below, one above and one far outside.
  for (int slot : {-1, 9, 1000}) {
    fromJava([slot](JNIEnv* e, jclass c) { Java_jp_qorvix_wumbleton_MainActivity_startedVideo(e, c, slot); });
    drain();
    // Relies on no video showing beforehand; the failed load in the test above leaves it that way.
    // A slot accepted by mistake would turn this true.
    EXPECT_FALSE(AdvertiseManager::getInstance().isShowingRewardedVideo()) << slot;
  }
}

}  // namespace
