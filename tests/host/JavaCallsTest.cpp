/*
 * Exercises calls in both directions between native code and a simulated Java side. Outgoing calls
 * go through JniHelper or the raw environment to JavaHost, which finds a method by class, name and
 * signature, decodes the arguments, records the call and runs its handler on the caller's thread.
 * Incoming calls run on JavaThread and only post work, which waits in MainThreadQueue until it is
 * drained. These singletons live across tests, so the fixture resets them and also checks that no
 * local string is left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaRuntime.h"
#include "engine/jni/JavaSignature.h"
#include "engine/jni/JniHelper.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaString.h"
#include "host/JavaThread.h"

namespace {

using engine::JniHelper;
using engine::JniMethodInfo;
using host::JavaHost;
using host::JavaThread;
using host::kMainActivity;
using host::kSecondActivity;
using JavaValue = engine::jni::JavaValue;
using JavaArgs = engine::jni::JavaArgs;

// What the exported test callback saw and what its posted work saw.
struct CallbackRecord {
  // A default-constructed id belongs to no thread, so it doubles as the mark for "not called yet".
  std::thread::id calledOn;
  std::thread::id workRanOn;
  int number = 0;
  std::string text;
  bool workRan = false;
};
// Global because an exported C callback has no other way to reach the test. The Java thread may
// write it, so read it only after waitUntilIdle.
CallbackRecord gRecord;

}  // namespace

// Shaped like every exported callback: it copies its arguments, then posts the work to the main thread.
extern "C" void Java_jp_qorvix_wumbleton_MainActivity_testAnswer(JNIEnv* env, jclass, jint number, jstring text) {
  gRecord.calledOn = std::this_thread::get_id();
  const char* utf = env->GetStringUTFChars(text, nullptr);
  // The posted work runs later, when the caller may have freed its string, so the text is copied
  // before the release. The null check matters because a std::string must not be built from a null
  // pointer.
  std::string copy = utf ? utf : "";
  env->ReleaseStringUTFChars(text, utf);
  // Both values are captured by copy, since the callback has returned by the time this runs.
  engine::MainThreadQueue::getInstance().post([number, copy] {
    gRecord.workRan = true;
    gRecord.workRanOn = std::this_thread::get_id();
    gRecord.number = number;
    gRecord.text = copy;
  });
}

namespace {

class JavaCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JavaHost::getInstance().reset();
    // Set for each test because the mode is kept in the shared JavaThread and one test changes it.
    JavaThread::getInstance().setMode(JavaThread::Mode::WORKER);
    engine::MainThreadQueue::getInstance().clear();
    gRecord = CallbackRecord();
    // Taken as a baseline: TearDown compares with this count instead of with zero, so strings that
    // were alive before the test do not matter.
    strings_ = engine::jni::liveStringCount();
    // The sink captures this, so it must be taken out again before the fixture is destroyed.
    previousSink_ = engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(previousSink_);
    EXPECT_EQ(engine::jni::liveStringCount(), strings_) << "a local string was not deleted";
    JavaHost::getInstance().reset();
  }

  JavaHost& javaHost() { return JavaHost::getInstance(); }

  // Filled by the log sink, which lets tests tell a silently skipped call from one that is
  // reported.
  std::vector<std::string> logLines_;

 private:
  size_t strings_ = 0;
  engine::LogSink previousSink_;
};

// Each row makes one call and names the values the host should have decoded from it. The jlong
// values do not fit into 32 bits, so a decoder that reads them as int is caught. An empty string
// and a null string have separate rows because they must arrive as different values.
TEST_F(JavaCallsTest, RegisteredMethodsReceiveTheirDecodedArguments) {
  struct Case {
    const char* method;
    const char* signature;
    std::function<void()> call;
    JavaArgs expected;
  };
  const std::vector<Case> cases = {
      {"showBanner", "()V", [] { JniHelper::callStaticVoidMethod(kMainActivity, "showBanner", "()V"); }, {}},
      {"showAdRewardedVideo", "(I)V",
       [] { JniHelper::callStaticVoidMethod(kMainActivity, "showAdRewardedVideo", "(I)V", 8); },
       {JavaValue::ofInt(8)}},
      {"vibrate", "(J)V", [] { JniHelper::callStaticVoidMethod(kMainActivity, "vibrate", "(J)V", jlong{5000000000}); },
       {JavaValue::ofLong(5000000000)}},
      {"pushLocalNotifiction", "(IILjava/lang/String;)V",
       [] {
         JniHelper::callStaticVoidMethod(kMainActivity, "pushLocalNotifiction", "(IILjava/lang/String;)V", 0, 86400,
                                         "TibboTibbo寂寞了哦~");
       },
       {JavaValue::ofInt(0), JavaValue::ofInt(86400), JavaValue::ofString("TibboTibbo寂寞了哦~")}},
      {"getFirestoreData", "(ILjava/lang/String;Ljava/lang/String;)V",
       [] {
         JniHelper::callStaticVoidMethod(kMainActivity, "getFirestoreData", "(ILjava/lang/String;Ljava/lang/String;)V",
                                         -3, std::string(), std::string("{\"collection\":\"item\"}"));
       },
       {JavaValue::ofInt(-3), JavaValue::ofString(""), JavaValue::ofString("{\"collection\":\"item\"}")}},
      // Straight through the environment, with the varargs decoded from the signature.
      {"mixed", "(IJZLjava/lang/String;Z)V",
       [] {
         JniMethodInfo info;
         // ASSERT_TRUE only leaves the lambda, not the test. The check for exactly one recorded
         // call in the loop below then stops the test as well.
         ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kMainActivity, "mixed", "(IJZLjava/lang/String;Z)V"));
         jstring text = info.env->NewStringUTF("text");
         // Varargs carry no types, so the host has to read each one by the signature: booleans
         // arrive widened to int, while a jlong takes 64 bits. One wrong size would shift what
         // follows, which the text and the final boolean would reveal.
         info.env->CallStaticVoidMethod(info.classID, info.methodID, jint{-1}, jlong{-9000000000}, JNI_TRUE, text,
                                        JNI_FALSE);
         // A string made through the environment has to be deleted by its maker, or the count in
         // TearDown no longer matches.
         info.env->DeleteLocalRef(text);
         info.env->DeleteLocalRef(info.classID);
       },
       {JavaValue::ofInt(-1), JavaValue::ofLong(-9000000000), JavaValue::ofBoolean(true), JavaValue::ofString("text"),
        JavaValue::ofBoolean(false)}},
      {"nullText", "(Ljava/lang/String;)V",
       [] {
         JniMethodInfo info;
         ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kMainActivity, "nullText", "(Ljava/lang/String;)V"));
         // The cast gives the argument the pointer type that the signature announces.
         info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(nullptr));
       },
       {JavaValue::nullString()}},
  };
  for (const Case& c : cases) {
    // Clears the previous row's call, so exactly one is expected below.
    javaHost().reset();
    // Registered without a handler: the call is still recorded.
    ASSERT_TRUE(javaHost().registerStaticMethod(kMainActivity, c.method, c.signature)) << c.method;
    c.call();
    const auto calls = javaHost().getCalls();
    ASSERT_EQ(calls.size(), 1u) << c.method;
    EXPECT_EQ(calls[0].method, c.method);
    EXPECT_EQ(calls[0].signature, c.signature);
    EXPECT_EQ(calls[0].args, c.expected) << calls[0].toString();
    // Calls to Java are synchronous and stay on the calling thread; JavaThread plays no part in
    // them.
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  }
}

TEST_F(JavaCallsTest, BooleanAndIntMethodsReturnTheHostsAnswer) {
  // The answer depends on the argument, so true for 2 and false for 3 prove that the value gets
  // through and that the result comes back.
  javaHost().registerStaticMethod(kMainActivity, "isReadyRewardedVideo", "(I)Z",
                                  [](const JavaArgs& args) { return JavaValue::ofBoolean(args[0].asInt() == 2); });
  javaHost().registerStaticMethod(kMainActivity, "count", "(Ljava/lang/String;)I", [](const JavaArgs& args) {
    return JavaValue::ofInt(static_cast<int>(args[0].asString().size()));
  });
  javaHost().registerStaticMethod(kMainActivity, "showAdInterstitial", "()Z");  // neutral answer
  EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kMainActivity, "isReadyRewardedVideo", "(I)Z", 2));
  EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kMainActivity, "isReadyRewardedVideo", "(I)Z", 3));
  EXPECT_EQ(JniHelper::callStaticIntMethod(kMainActivity, "count", "(Ljava/lang/String;)I", "four"), 4);
  EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kMainActivity, "showAdInterstitial", "()Z"));

  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kMainActivity, "isReadyRewardedVideo", "(I)Z"));
  EXPECT_EQ(info.env->CallStaticBooleanMethod(info.classID, info.methodID, jint{2}), JNI_TRUE);
  // A call of the wrong kind is skipped.
  info.env->CallStaticVoidMethod(info.classID, info.methodID, jint{2});
  // Two calls through JniHelper and one through the environment make three. The void call to this
  // boolean method would be the fourth if it were recorded.
  EXPECT_EQ(javaHost().callsTo("isReadyRewardedVideo").size(), 3u);
}

// A method missing on the Java side is a normal case: the lookup fails, the helpers return false
// or 0, and neither a call nor a log line is left behind. Each row differs from the registered
// method in name, signature or class, as all three must match.
TEST_F(JavaCallsTest, UnregisteredMethodsAreSkippedSilently) {
  javaHost().registerStaticMethod(kMainActivity, "showBanner", "()V");
  struct Case {
    const char* className;
    const char* method;
    const char* signature;
  };
  const std::vector<Case> cases = {
      {kMainActivity, "hideBanner", "()V"},              // method missing
      {kMainActivity, "showBanner", "(I)V"},             // other signature
      {"jp/example/Missing", "showBanner", "()V"},       // class missing
      {kSecondActivity, "initAudio", "()V"},
  };
  for (const Case& c : cases) {
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature)) << c.method;
    EXPECT_EQ(info.methodID, nullptr);
  }
  JniHelper::callStaticVoidMethod(kMainActivity, "hideBanner", "()V");
  EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kMainActivity, "showAdInterstitial", "()Z"));
  EXPECT_EQ(JniHelper::callStaticIntMethod(kMainActivity, "count", "()I"), 0);
  JniHelper::callStaticVoidMethod(kMainActivity, "openLink", "(Ljava/lang/String;)V", "https://example.com/");
  EXPECT_TRUE(javaHost().getCalls().empty());
  // The message is only evaluated when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

// Unlike an unregistered method, a registered one called with the wrong arguments or result kind
// is a programming error, so the call is skipped and logged as well.
TEST_F(JavaCallsTest, ArgumentsThatDoNotMatchTheSignatureSkipTheCall) {
  javaHost().registerStaticMethod(kMainActivity, "useMedal", "(II)V");
  JniHelper::callStaticVoidMethod(kMainActivity, "useMedal", "(II)V", 1);          // one argument short
  JniHelper::callStaticVoidMethod(kMainActivity, "useMedal", "(II)V", 1, "2");     // a string for an int
  JniHelper::callStaticVoidMethod(kMainActivity, "useMedal", "(II)V", 1, jlong{2});  // a long for an int
  EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kMainActivity, "useMedal", "(II)V", 1, 2));  // wrong result
  EXPECT_TRUE(javaHost().getCalls().empty());
  // One line for each of the four skipped calls.
  EXPECT_EQ(logLines_.size(), 4u);
  // A matching call still goes through afterwards, so the earlier mismatches have not disabled the
  // method.
  JniHelper::callStaticVoidMethod(kMainActivity, "useMedal", "(II)V", 1, 2);
  EXPECT_EQ(javaHost().getCalls().size(), 1u);
}

TEST_F(JavaCallsTest, LocalStringsAreFreedAndDoubleDeletesAreHarmless) {
  JNIEnv* env = JniHelper::getEnv();
  const size_t before = engine::jni::liveStringCount();
  jstring text = env->NewStringUTF("关闭应用程序");
  EXPECT_EQ(engine::jni::liveStringCount(), before + 1);
  EXPECT_STREQ(env->GetStringUTFChars(text, nullptr), "关闭应用程序");
  // The length counts UTF-8 bytes, not characters: six characters of three bytes each make 18.
  EXPECT_EQ(env->GetStringUTFLength(text), 18);
  env->DeleteLocalRef(text);
  EXPECT_EQ(engine::jni::liveStringCount(), before);
  // A deleted reference is recognised and gives null instead of the old text.
  EXPECT_EQ(env->GetStringUTFChars(text, nullptr), nullptr);
  // Deleting again, or deleting null, must neither crash nor lower the count a second time, which
  // TearDown would notice.
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(nullptr);
  env->DeleteLocalRef(nullptr);
  EXPECT_EQ(env->NewStringUTF(nullptr), nullptr);
  // Class references need no deleting and survive it.
  jclass clazz = engine::jni::classRef(kMainActivity);
  // Unlike strings, class references stay valid after a delete, and asking for the same class
  // gives the same pointer again.
  env->DeleteLocalRef(clazz);
  EXPECT_EQ(engine::jni::classRef(kMainActivity), clazz);
}

TEST_F(JavaCallsTest, CallbackOnTheJavaThreadPostsWorkThatRunsOnTheMainThread) {
  JavaThread& java = JavaThread::getInstance();
  java.call([](JNIEnv* env) {
    // The string lives only until this lambda returns, well before the drain below, so the posted
    // work can succeed only with its own copy.
    host::JavaString text(env, "{\"isSuccess\":1}");
    Java_jp_qorvix_wumbleton_MainActivity_testAnswer(env, engine::jni::classRef(kMainActivity), 12, text);
  });
  // Waits until the callback has finished. Reading the record any earlier would race with the Java
  // thread.
  ASSERT_TRUE(java.waitUntilIdle());
  EXPECT_NE(gRecord.calledOn, std::this_thread::get_id());
  EXPECT_FALSE(gRecord.workRan) << "the work waits for the main thread";
  // An idle Java thread does not mean that the work is done: the one posted item is still waiting
  // here.
  EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 1u);

  engine::MainThreadQueue::getInstance().drain();
  EXPECT_TRUE(gRecord.workRan);
  EXPECT_EQ(gRecord.workRanOn, std::this_thread::get_id());
  EXPECT_EQ(gRecord.number, 12);
  EXPECT_EQ(gRecord.text, "{\"isSuccess\":1}");
}

TEST_F(JavaCallsTest, JavaThreadRunsCallsInOrderOnOneThread) {
  JavaThread& java = JavaThread::getInstance();
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 20; ++i) {
    // The index is captured by value because the loop moves on before the call runs. The vectors
    // are captured by reference and need no lock, since the calls run one after another on one
    // thread and the test reads them only after the wait.
    java.call([&, i](JNIEnv*) {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
      EXPECT_TRUE(JavaThread::getInstance().isCurrentThread());
    });
  }
  ASSERT_TRUE(java.waitUntilIdle());
  ASSERT_EQ(order.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
  for (const auto& id : threads) EXPECT_EQ(id, threads.front());
  // Asked from the test's own thread, which must not be taken for the Java thread.
  EXPECT_FALSE(java.isCurrentThread());
}

// In this mode call() puts the callback into the main queue, and the callback then posts its own
// work there. Work posted during a drain waits for the next one, so it takes two drains to get the
// text "main" into the record.
TEST_F(JavaCallsTest, MainThreadModeRunsCallbacksAtTheNextDrain) {
  JavaThread& java = JavaThread::getInstance();
  java.setMode(JavaThread::Mode::MAIN_THREAD);
  java.call([](JNIEnv* env) {
    host::JavaString text(env, "main");
    Java_jp_qorvix_wumbleton_MainActivity_testAnswer(env, nullptr, 1, text);
  });
  // Returns true although the callback has not run yet: in this mode it waits in the main queue,
  // not on the worker.
  EXPECT_TRUE(java.waitUntilIdle());
  EXPECT_EQ(gRecord.calledOn, std::thread::id());
  engine::MainThreadQueue::getInstance().drain();  // the callback itself
  EXPECT_EQ(gRecord.calledOn, std::this_thread::get_id());
  EXPECT_FALSE(gRecord.workRan);
  engine::MainThreadQueue::getInstance().drain();  // the work it posted
  EXPECT_TRUE(gRecord.workRan);
  EXPECT_EQ(gRecord.text, "main");
  // JavaThread outlives this test, and a fixture that does not set the mode would inherit this
  // one.
  java.setMode(JavaThread::Mode::WORKER);
}

TEST_F(JavaCallsTest, HandlersMayCallBackIntoTheLibraryWhichCallsJavaAgain) {
  // As the second activity answers "initAudio" by reporting its sound system ready on the same thread.
  javaHost().registerStaticMethod(kSecondActivity, "VrelCallJava", "(Ljava/lang/String;)V");
  // The handler calls Java again before the outer call has returned. A host that held a plain
  // mutex while running handlers would hang here.
  javaHost().registerVoidMethod(kSecondActivity, "initAudio", "()V", [](const JavaArgs&) {
    JniHelper::callStaticVoidMethod(kSecondActivity, "VrelCallJava", "(Ljava/lang/String;)V", "start");
  });
  JniHelper::callStaticVoidMethod(kSecondActivity, "initAudio", "()V");
  const auto calls = javaHost().getCalls();
  ASSERT_EQ(calls.size(), 2u);
  // The outer call comes first, so a call is recorded before its handler runs, not after it.
  EXPECT_EQ(calls[0].method, "initAudio");
  EXPECT_EQ(calls[1].toString(), std::string(kSecondActivity) + ".VrelCallJava(\"start\")");
}

// Goes through the table of activity methods and checks that each signature parses and each entry
// can be found once registered. An entry with an unsupported parameter or result kind fails here.
TEST_F(JavaCallsTest, EveryActivityMethodIsCallableOnceRegistered) {
  host::registerActivityMethods(javaHost());
  int returning = 0;
  for (const auto& m : host::activityStaticMethods()) {
    engine::jni::JavaSignature signature;
    ASSERT_TRUE(engine::jni::JavaSignature::parse(m.signature, signature)) << m.method;
    JniMethodInfo info;
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, m.className, m.method, m.signature)) << m.method;
    if (signature.result != JavaValue::Type::VOID) {
      ++returning;
      EXPECT_EQ(signature.result, JavaValue::Type::BOOLEAN) << m.method;
      // Without a handler the neutral answer is false. The one jint serves a method that takes an
      // int; a method without parameters does not read it.
      EXPECT_EQ(info.env->CallStaticBooleanMethod(info.classID, info.methodID, jint{0}), JNI_FALSE) << m.method;
    }
  }
  // Has to be raised when a further method with a result is added to the table.
  EXPECT_EQ(returning, 2);
}

TEST(JavaSignature, ParsesTheSupportedKindsOnly) {
  using Type = JavaValue::Type;
  // Rows with ok set to false fill the last two fields with placeholders that are not compared.
  struct Case {
    const char* text;
    bool ok;
    std::vector<Type> parameters;
    Type result;
  };
  const std::vector<Case> cases = {
      {"()V", true, {}, Type::VOID},
      {"(I)Z", true, {Type::INT}, Type::BOOLEAN},
      {"(JZ)I", true, {Type::LONG, Type::BOOLEAN}, Type::INT},
      {"(ILjava/lang/String;Ljava/lang/String;)V", true, {Type::INT, Type::STRING, Type::STRING}, Type::VOID},
      {"(Ljava/lang/Object;)V", false, {}, Type::VOID},
      {"(Ljava/lang/String)V", false, {}, Type::VOID},
      {"([B)V", false, {}, Type::VOID},
      {"(I)J", false, {}, Type::VOID},
      {"(I)", false, {}, Type::VOID},
      {"()VV", false, {}, Type::VOID},
      {"I)V", false, {}, Type::VOID},
      {"", false, {}, Type::VOID},
  };
  // The whole text has to match: a missing bracket, a missing semicolon after the class name, or a
  // second result letter as in "()VV" is refused. A long is accepted as a parameter, as in
  // "(JZ)I", but not as a result, as in "(I)J".
  for (const Case& c : cases) {
    engine::jni::JavaSignature parsed;
    EXPECT_EQ(engine::jni::JavaSignature::parse(c.text, parsed), c.ok) << c.text;
    // After a failed parse the contents of parsed are not checked, so callers should not rely on
    // them.
    if (c.ok) {
      EXPECT_EQ(parsed.parameters, c.parameters) << c.text;
      EXPECT_EQ(parsed.result, c.result) << c.text;
    }
  }
}

}  // namespace
