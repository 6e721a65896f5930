/*
 * Follows cloud reads from the request to the callback. A cached read is first looked up in the
 * master_cache table; a miss becomes a numbered call to the Java activity, whose answer crosses
 * from the Java thread to the main-thread queue before it is parsed, stored and handed over. The
 * tests compare the recorded Java calls, the cache rows and the texts the callbacks received.
 * Nothing from Java reaches a callback until the queue is drained, which deliver() does for most
 * tests. Medal and reward requests share the numbering but leave no cache rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/MasterCacheData.h"
#include "data/SqlRow.h"
#include "data/SqliteManager.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaString.h"
#include "host/JavaThread.h"
#include "platform/FirestoreManager.h"
#include "platform/JniCallbacks.h"
#include "platform/MsgManager.h"
#include "support/LogCapture.h"
#include "support/MasterDataTest.h"

namespace {

using host::CloudStore;
using host::JavaHost;
using host::JavaThread;
using Order = FirestoreManager::Order;
using Where = FirestoreManager::Where;

// This text is both the argument sent to Java and part of the cache key. A change in member order
// or spacing would make reads miss rows stored under the old text.
const std::string kByDispOrder = R"({"whereList":[],"orderList":[{"key":"disp_order","orderType":0}],"limit":-1})";

// Writes the value without spaces, so comparisons depend on content and member order but not on
// how the source was laid out.
std::string toText(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return buffer.GetString();
}

using CacheRow = std::tuple<std::string, std::string, std::string, std::string>;

// Reads columns by position: collection, document, query text, answer. The select has no ordering,
// so tests that expect several rows check only their number.
std::vector<CacheRow> cacheRows() {
  std::vector<CacheRow> rows;
  SqliteManager::getInstance()->select("select * from master_cache;", [&](sqlite3_stmt* stmt) {
    while (SqlRow::next(stmt)) {
      rows.emplace_back(SqlRow::text(stmt, 0), SqlRow::text(stmt, 1), SqlRow::text(stmt, 2), SqlRow::text(stmt, 3));
    }
  });
  return rows;
}

// What the callbacks received, in order, and on which thread.
struct Answers {
  std::vector<std::string> texts;
  std::vector<std::thread::id> threads;
  // The callback keeps a pointer to this object, so it must stay in place until the answers have
  // arrived. The answer is turned into text at once because only a reference to the document is
  // passed in.
  FirestoreManager::Callback callback() {
    return [this](const rapidjson::Document& answer) {
      texts.push_back(toText(answer));
      threads.push_back(std::this_thread::get_id());
    };
  }
};

TEST(FirestoreQueryJson, IsExactAndCompact) {
  struct Case {
    const char* what;
    std::vector<Where> whereList;
    std::vector<Order> orderList;
    int limit;
    std::string expected;
  };
  // A condition lists key, text, number, value type and comparison, while the JSON puts the number
  // before the text. Thus {"price", "", -20, 0, 5} gives valueNum -20, an empty valueStr,
  // valueType 0 and whereType 5. Both value fields are written whichever type is set.
  const std::vector<Case> cases = {
      {"read sorted by disp_order", {}, {{"disp_order", 0}}, -1, kByDispOrder},
      {"read without sort key", {}, {}, -1, R"({"whereList":[],"orderList":[],"limit":-1})"},
      {"conditions, two sort keys and a limit",
       {{"type", "food", 3, 1, 0}, {"price", "", -20, 0, 5}},
       {{"disp_order", 0}, {"id", 1}},
       10,
       R"({"whereList":[{"key":"type","valueNum":3,"valueStr":"food","valueType":1,"whereType":0},)"
       R"({"key":"price","valueNum":-20,"valueStr":"","valueType":0,"whereType":5}],)"
       R"("orderList":[{"key":"disp_order","orderType":0},{"key":"id","orderType":1}],"limit":10})"},
      {"texts are escaped, not spliced",
       {{"na\"me", "it's \\ \"x\"\n", 0, 1, 0}},
       {},
       -1,
       R"({"whereList":[{"key":"na\"me","valueNum":0,"valueStr":"it's \\ \"x\"\n","valueType":1,"whereType":0}],)"
       R"("orderList":[],"limit":-1})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirestoreManager::makeQueryJson(c.whereList, c.orderList, c.limit), c.expected) << c.what;
  }
}

class FirestoreManagerTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    // A small data set, out of order in the file.
    cloudFolder().write("album.json", R"([{"id":"2","disp_order":2},{"id":"3","disp_order":3},)"
                                      R"({"id":"1","disp_order":1}])");
    // The apostrophe would end a quoted SQL text if an answer were pasted into a statement when it
    // is cached.
    cloudFolder().write("badge.json", R"([{"id":"b","disp_order":1,"type":"it's"}])");
    // In this raw string the JSON holds an escaped backslash followed by n, so parsing yields
    // those two characters and not a line break. MsgManager makes the line break later.
    cloudFolder().write("msg/msg.json", R"({"hello":"Hello %s","two":"a\\nb"})");
    serveOwnFolder();
  }

  static FirestoreManager& cloud() { return FirestoreManager::getInstance(); }

  // Joins the arguments of each recorded call with commas. Texts come out in quotes and numbers
  // bare, as in 1, "msg", "msg".
  static std::vector<std::string> callArgs(const char* method) {
    std::vector<std::string> out;
    for (const auto& call : JavaHost::getInstance().callsTo(method)) {
      std::string args;
      for (const auto& arg : call.args) args += (args.empty() ? "" : ", ") + arg.toString();
      out.push_back(args);
    }
    return out;
  }

  // The album collection as the store answers it: sorted by disp_order, compact.
  static std::string sortedAlbum() {
    return R"([{"id":"1","disp_order":1},{"id":"2","disp_order":2},{"id":"3","disp_order":3}])";
  }
};

TEST_F(FirestoreManagerTest, ReadByDispOrderAsksJavaWithTheQueryJsonAndCachesTheAnswerUnderIt) {
  Answers answers;
  // Naming the vector type selects the collection read; a text in its place selects the read of a
  // single document.
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), true);
  ASSERT_EQ(JavaHost::getInstance().getCalls().size(), 1u);
  const auto call = JavaHost::getInstance().getCalls()[0];
  EXPECT_EQ(call.className, "jp/qorvix/wumbleton/MainActivity");
  // One int and two strings, returning void. JNI finds a method by this exact signature, so it has
  // to change together with the Java side.
  EXPECT_EQ(call.signature, "(ILjava/lang/String;Ljava/lang/String;)V");
  ASSERT_EQ(call.args.size(), 3u);
  EXPECT_EQ(call.method, "getFirestoreData");
  EXPECT_EQ(call.args[0].asInt(), 1);
  EXPECT_EQ(call.args[1].asString(), "album");
  EXPECT_EQ(call.args[2].asString(), kByDispOrder);
  EXPECT_TRUE(cloud().isPending(1));

  // Waits for the Java thread without draining the queue, which separates the two steps: the
  // answer has been made, but the callback must not have run yet.
  ASSERT_TRUE(JavaThread::getInstance().waitUntilIdle());
  EXPECT_TRUE(answers.texts.empty()) << "the answer waits for the main thread";
  engine::MainThreadQueue::getInstance().drain();
  ASSERT_EQ(answers.texts, std::vector<std::string>{sortedAlbum()});
  EXPECT_EQ(answers.threads[0], std::this_thread::get_id());
  EXPECT_EQ(cloud().getPendingCount(), 0u);
  EXPECT_EQ(cacheRows(), (std::vector<CacheRow>{{"album", "", kByDispOrder, sortedAlbum()}}));
}

TEST_F(FirestoreManagerTest, CacheHitAnswersBeforeGetReturnsAndTakesNoNumber) {
  // Stored under the same collection, document and query text that the read below will work out; a
  // difference in one of them would make it a miss.
  MasterCacheData::insert("album", "", kByDispOrder, R"([{"id":"cached","note":"it's"}])");
  MasterCacheData::insert("msg", "msg", "", R"({"hello":"cached"})");
  bool returned = false;
  std::vector<std::string> seen;
  auto record = [&](const rapidjson::Document& answer) {
    // The flag turns true only after both reads have returned, so a callback that was queued
    // instead of called directly fails here.
    EXPECT_FALSE(returned) << "called after get returned";
    seen.push_back(toText(answer));
  };
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, record, true);
  cloud().get("msg", "msg", record, true);
  returned = true;
  EXPECT_EQ(seen, (std::vector<std::string>{R"([{"id":"cached","note":"it's"}])", R"({"hello":"cached"})"}));
  EXPECT_TRUE(JavaHost::getInstance().getCalls().empty());
  EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);

  cloud().get("badge", std::vector<Order>{{"disp_order", 0}}, nullptr, true);
  EXPECT_EQ(JavaHost::getInstance().getCalls().at(0).args.at(0).asInt(), 1) << "the first miss takes number 1";
}

TEST_F(FirestoreManagerTest, ReadsAnsweredOnceComeFromTheCacheAfterwards) {
  Answers first;
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, first.callback(), true);
  cloud().get("msg", "msg", first.callback(), true);
  deliver();
  ASSERT_EQ(first.texts.size(), 2u);

  // Forgets the calls of the first round, so the check for no calls covers only the repeated
  // reads.
  JavaHost::getInstance().clearCalls();
  Answers again;
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, again.callback(), true);
  cloud().get("msg", "msg", again.callback(), true);
  EXPECT_EQ(again.texts, first.texts) << "at once, from the cache";
  EXPECT_TRUE(JavaHost::getInstance().getCalls().empty());

  // Another order list is another entry.
  cloud().get("album", std::vector<Order>{{"id", 0}}, again.callback(), true);
  EXPECT_EQ(JavaHost::getInstance().callsTo("getFirestoreData").size(), 1u);
}

TEST_F(FirestoreManagerTest, DocumentReadsAskByNameAndCacheWithoutQueryText) {
  Answers answers;
  cloud().get("msg", "msg", answers.callback(), true);
  EXPECT_EQ(callArgs("getFirestoreDocData"), std::vector<std::string>{R"(1, "msg", "msg")"});
  deliver();
  const std::string msg = R"({"hello":"Hello %s","two":"a\\nb"})";
  EXPECT_EQ(answers.texts, std::vector<std::string>{msg});
  // A document read fills the second column and leaves the query text empty; a collection read
  // does the reverse.
  EXPECT_EQ(cacheRows(), (std::vector<CacheRow>{{"msg", "msg", "", msg}}));
}

TEST_F(FirestoreManagerTest, TwoReadsBeforeAnyAnswerBothGoToJavaAndBothAnswersAreStored) {
  Answers first;
  Answers second;
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, first.callback(), true);
  // The first answer has not been stored yet, so this read misses the cache too. Reads in flight
  // are not merged: it takes number 2 and makes its own Java call.
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, second.callback(), true);
  const auto calls = JavaHost::getInstance().callsTo("getFirestoreData");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args[0].asInt(), 1);
  EXPECT_EQ(calls[1].args[0].asInt(), 2);
  deliver();
  EXPECT_EQ(first.texts, std::vector<std::string>{sortedAlbum()});
  EXPECT_EQ(second.texts, std::vector<std::string>{sortedAlbum()});
  // Storing an answer adds a row without replacing an equal one, so the same key can be in the
  // table twice.
  EXPECT_EQ(cacheRows().size(), 2u);
}

TEST_F(FirestoreManagerTest, ReadsWithoutCachingAlwaysAskJavaAndStoreNothing) {
  Answers answers;
  // Deliberately different from what the store answers: a read that used the cache here would show
  // up as [] in the texts.
  MasterCacheData::insert("album", "", kByDispOrder, "[]");
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), false);
  deliver();
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), false);
  deliver();
  EXPECT_EQ(answers.texts, (std::vector<std::string>{sortedAlbum(), sortedAlbum()}));
  EXPECT_EQ(JavaHost::getInstance().callsTo("getFirestoreData").size(), 2u);
  EXPECT_EQ(cacheRows().size(), 1u) << "only the row the test stored";
}

TEST_F(FirestoreManagerTest, AnswerThatIsNotJsonIsDroppedWithALogLine) {
  CloudStore::getInstance().setMode(CloudStore::Mode::GARBAGE);
  Answers answers;
  LogCapture log;
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), true);
  deliver();
  EXPECT_TRUE(answers.texts.empty()) << "not reported to the caller";
  EXPECT_TRUE(cacheRows().empty()) << "not cached";
  EXPECT_TRUE(log.contains("answer 1 is not JSON"));
  // The answer is dropped before its request is removed, so number 1 stays registered and its
  // callback is never called.
  EXPECT_TRUE(cloud().isPending(1));

  // The client goes on working.
  CloudStore::getInstance().setMode(CloudStore::Mode::ANSWER);
  // This is a new request with its own number, not a retry of the first.
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), true);
  deliver();
  EXPECT_EQ(answers.texts, std::vector<std::string>{sortedAlbum()});
}

TEST_F(FirestoreManagerTest, UnansweredReadsStayPending) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
  };
  const std::vector<Case> cases = {
      {"silent store", [] { CloudStore::getInstance().setMode(CloudStore::Mode::SILENT); }},
      {"activity without the methods", [] { JavaHost::getInstance().reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets the requests of the previous case and restarts the numbering, which is why both
    // cases can expect numbers 1 and 2.
    cloud().reset();
    c.prepare();
    Answers answers;
    cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), true);
    cloud().get("msg", "msg", answers.callback(), true);
    deliver();
    EXPECT_TRUE(answers.texts.empty());
    EXPECT_TRUE(cloud().isPending(1));
    EXPECT_TRUE(cloud().isPending(2));
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);
    EXPECT_TRUE(cacheRows().empty());
  }
}

TEST_F(FirestoreManagerTest, CachedCopyThatDoesNotParseIsDroppedAndTheReadGoesToTheCloud) {
  // Cut off in the middle of an object, under a key that matches, so the lookup succeeds and only
  // the parsing fails.
  MasterCacheData::insert("album", "", kByDispOrder, R"([{"id":"1",)");
  Answers answers;
  cloud().get("album", std::vector<Order>{{"disp_order", 0}}, answers.callback(), true);
  EXPECT_TRUE(answers.texts.empty());
  EXPECT_EQ(callArgs("getFirestoreData").size(), 1u);
  // The bad row goes before the answer arrives. Since storing only adds rows, leaving it would
  // keep a broken copy beside the new one.
  EXPECT_TRUE(cacheRows().empty()) << "the broken copy is gone";
  deliver();
  EXPECT_EQ(answers.texts, std::vector<std::string>{sortedAlbum()});
  EXPECT_EQ(cacheRows(), (std::vector<CacheRow>{{"album", "", kByDispOrder, sortedAlbum()}}));
}

TEST_F(FirestoreManagerTest, CallbacksMayStartFurtherReads) {
  Answers answers;
  cloud().get(
      "album", std::vector<Order>{{"disp_order", 0}},
      [&](const rapidjson::Document&) {
        // Runs while the first answer is still being handled, so the client has to accept a new
        // request in the middle of a callback.
        cloud().get("badge", std::vector<Order>{{"disp_order", 0}}, answers.callback(), true);
      },
      true);
  // The first delivery answers the album read and starts the badge read; the second one answers
  // that.
  deliver();
  deliver();
  EXPECT_EQ(answers.texts, std::vector<std::string>{R"([{"id":"b","disp_order":1,"type":"it's"}])"});
  EXPECT_EQ(cloud().getPendingCount(), 0u);
  EXPECT_EQ(JavaHost::getInstance().callsTo("getFirestoreData").at(1).args[0].asInt(), 2);
}

TEST_F(FirestoreManagerTest, MedalUseAlwaysCallsBackAndIsNeverCached) {
  int calls = 0;
  cloud().useMedal("user-1", 120, [&] { ++calls; });
  EXPECT_EQ(callArgs("useMedal"), std::vector<std::string>{"1, 120"}) << "the user id stays here";
  deliver();
  EXPECT_EQ(calls, 1);

  // Whatever the Java side sends (the store itself keeps quiet now).
  CloudStore::getInstance().setMode(CloudStore::Mode::SILENT);
  JNIEnv* env = engine::jni::getEnv();
  // An empty array, a reported failure and a bare number all count as an answer: the callback
  // takes no result, so it runs in each case.
  for (const char* text : {"[]", R"({"isSuccess":0})", "3"}) {
    cloud().useMedal("user-1", 5, [&] { ++calls; });
    // The answer must carry the number of its request, which is taken from the latest recorded
    // call.
    const int requestNo = JavaHost::getInstance().callsTo("useMedal").back().args[0].asInt();
    host::JavaString answer(env, text);
    Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(env, nullptr, requestNo, answer);
  }
  cloud().useMedal("user-1", 5, [&] { ++calls; });
  // The failure report names the request by number. The first use took 1 and the loop took 2 to 4,
  // so this one is 5.
  Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserRewardFail(env, nullptr, 5);
  // The loop and the failure report only posted their work. This single drain runs those four
  // callbacks and brings the count from 1 to 5.
  engine::MainThreadQueue::getInstance().drain();
  EXPECT_EQ(calls, 5);
  EXPECT_TRUE(cacheRows().empty());
  EXPECT_EQ(cloud().getPendingCount(), 0u);
}

TEST_F(FirestoreManagerTest, UserRewardReportsWhetherTheServerAgreed) {
  std::vector<bool> results;
  auto record = [&](bool ok) { results.push_back(ok); };
  cloud().receiveUserReward("user-1", 7, record);
  deliver();
  CloudStore::getInstance().setRewardSucceeds(false);
  cloud().receiveUserReward("user-1", 8, record);
  deliver();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(callArgs("receiveUserReward"), (std::vector<std::string>{"1, 7", "2, 8"}));

  // Only an integer 1 counts (the store itself keeps quiet now).
  CloudStore::getInstance().setMode(CloudStore::Mode::SILENT);
  results.clear();
  JNIEnv* env = engine::jni::getEnv();
  // Only the first text has the integer 1 under isSuccess. A string, a boolean, an array and a
  // missing member are all reported as false, and the callback still runs.
  for (const char* text : {R"({"isSuccess":1})", R"({"isSuccess":"1"})", R"({"isSuccess":true})", "[1]", "{}"}) {
    cloud().receiveUserReward("user-1", 9, record);
    const int requestNo = JavaHost::getInstance().callsTo("receiveUserReward").back().args[0].asInt();
    host::JavaString answer(env, text);
    Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(env, nullptr, requestNo, answer);
    engine::MainThreadQueue::getInstance().drain();
  }
  EXPECT_EQ(results, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(FirestoreManagerTest, AnswerToNoRequestIsIgnored) {
  LogCapture log;
  JNIEnv* env = engine::jni::getEnv();
  host::JavaString answer(env, "[]");
  Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(env, nullptr, 42, answer);
  // A null string is reported as not being JSON, although number 43 is unknown as well: the text
  // is checked before the request is looked up.
  Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(env, nullptr, 43, nullptr);
  engine::MainThreadQueue::getInstance().drain();
  EXPECT_TRUE(log.contains("answer 42 matches no request"));
  EXPECT_TRUE(log.contains("answer 43 is not JSON"));
  EXPECT_TRUE(cacheRows().empty());
}

TEST_F(FirestoreManagerTest, MessageTextsAreReadThroughTheCloudOnceThenFromTheCache) {
  MsgManager& msgs = MsgManager::getInstance();
  // The manager is shared by the whole process. Texts left from earlier would make initialize skip
  // the read that this test expects.
  msgs.setMsgMap({});
  int loaded = 0;
  msgs.initialize([&] { ++loaded; });
  EXPECT_EQ(callArgs("getFirestoreDocData"), std::vector<std::string>{R"(1, "msg", "msg")"});
  deliver();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(msgs.getMsg("hello", "you"), "Hello you");
  // The text arrives as a backslash and an n, and getMsg returns a real line break.
  EXPECT_EQ(msgs.getMsg("two"), "a\nb");

  // Loaded: the callback waits for the next tick and nothing is read again.
  msgs.initialize([&] { ++loaded; });
  EXPECT_EQ(loaded, 1);
  engine::MainThreadQueue::getInstance().drain();
  EXPECT_EQ(loaded, 2);

  // A later start reads the cached copy at once.
  msgs.setMsgMap({});
  msgs.initialize([&] { ++loaded; });
  EXPECT_EQ(loaded, 3);
  EXPECT_EQ(msgs.getMsg("hello", "again"), "Hello again");
  // Three initializations made one Java call: the second found the texts loaded and the third
  // found them in the cache.
  EXPECT_EQ(JavaHost::getInstance().callsTo("getFirestoreDocData").size(), 1u);
  // Leaves the shared manager empty, so later tests do not start with these texts.
  msgs.setMsgMap({});
}

}  // namespace
