/*
 * Covers reading JSON files from a folder as single documents or queried collections, and the
 * scripted answers to commands sent through Vrelmanager. A document lives at
 * collection/document.json and a collection at collection.json, so the store tests either use the
 * sample folder or write such files into a temporary one. The command tests share singletons and a
 * global record, which the fixture sets up before and detaches after each test. Answers arrive on
 * the Java thread, so a test waits for it to be idle before it looks at the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/MainThreadQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "host/ActivityMethods.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/JniCallbacks.h"
#include "platform/Vrelmanager.h"
#include "support/TempFolder.h"

namespace {

using host::CloudStore;

// The documents' own sort key, ascending, with no condition and no limit, so a document can only
// go missing by lacking the key.
const char* const kByDispOrder = R"({"whereList":[],"orderList":[{"key":"disp_order","orderType":0}],"limit":-1})";

std::string fileText(const std::string& path) { return engine::FileUtils::getInstance().getStringFromFile(path); }

TEST(CloudStore, DocumentReadsAnswerTheFileUnchanged) {
  const std::string folder = CloudStore::defaultFolder();
  for (const auto& [collection, document] : std::vector<std::pair<std::string, std::string>>{
           {"msg", "msg"}, {"house", "base"}, {"version", "master"}}) {
    std::string answer;
    std::string problem;
    ASSERT_TRUE(CloudStore::readDocument(folder, collection, document, answer, problem)) << problem;
    // Compared as raw text, not as parsed JSON, so even a change in white space or member order
    // would fail.
    EXPECT_EQ(answer, fileText(folder + collection + "/" + document + ".json"));
  }
}

// Some of these names lead to a file that does exist: "msg" with "../secret" would resolve to
// secret.json in the temporary folder. Such a read must therefore fail because of the name, not
// because nothing is there.
TEST(CloudStore, ReadsOfNamesOutsideTheFolderOrMissingGoUnanswered) {
  testsupport::TempFolder folder;
  folder.write("msg/msg.json", R"({"a":"A"})");
  folder.write("secret.json", R"({"b":"B"})");
  struct Case {
    const char* collection;
    const char* document;
  };
  const std::vector<Case> cases = {
      {"msg", "other"}, {"other", "msg"}, {"msg", "../secret"}, {"..", "secret"}, {"msg", ""}, {"", "msg"},
      {"msg/..", "secret"}, {"msg", "..\\secret"},
  };
  for (const Case& c : cases) {
    std::string answer;
    std::string problem;
    EXPECT_FALSE(CloudStore::readDocument(folder.path(), c.collection, c.document, answer, problem))
        << c.collection << "/" << c.document;
  }
  std::string answer;
  std::string problem;
  // A collection without a file would succeed with [], so a false result here means that the name
  // itself was refused.
  EXPECT_FALSE(CloudStore::runQuery(folder.path(), "../secret", kByDispOrder, answer, problem));
  // The plain name still reads, which shows that the failures above do not come from a wrong
  // folder or an unreadable file.
  EXPECT_TRUE(CloudStore::readDocument(folder.path(), "msg", "msg", answer, problem));
}

TEST(CloudStore, EverySampleCollectionAnswersInOrderKeyOrder) {
  const std::vector<std::string> collections = {"album",  "badge",        "golden",       "house_motion",
                                                "item",   "raffle",       "raffle_mini",  "servant_house",
                                                "shop",   "shop_store",   "trade_item_1", "trade_item_2"};
  for (const std::string& collection : collections) {
    std::string answer;
    std::string problem;
    ASSERT_TRUE(CloudStore::runQuery(CloudStore::defaultFolder(), collection, kByDispOrder, answer, problem))
        << collection << ": " << problem;
    rapidjson::Document all;
    all.Parse(fileText(CloudStore::defaultFolder() + collection + ".json").c_str());
    rapidjson::Document sorted;
    sorted.Parse(answer.c_str());
    ASSERT_TRUE(sorted.IsArray()) << collection;
    // A query leaves out documents without the sort key, so equal sizes prove that each one has
    // it.
    EXPECT_EQ(sorted.Size(), all.Size()) << collection << ": every document carries the key";
    // Starts at 1 to compare each item with the one before it. Equal keys are allowed, hence the
    // <= comparison.
    for (rapidjson::SizeType n = 1; n < sorted.Size(); ++n) {
      EXPECT_LE(sorted[n - 1]["disp_order"].GetInt(), sorted[n]["disp_order"].GetInt()) << collection;
    }
  }
}

// An absent file counts as an empty collection and succeeds, while a file that is cut off or holds
// an object instead of an array is an error.
TEST(CloudStore, CollectionsWithoutAFileAreEmptyAndBrokenFilesGoUnanswered) {
  testsupport::TempFolder folder;
  folder.write("broken.json", "[{\"id\":");
  folder.write("object.json", R"({"id":"1"})");
  std::string answer;
  std::string problem;
  ASSERT_TRUE(CloudStore::runQuery(folder.path(), "absent", kByDispOrder, answer, problem));
  EXPECT_EQ(answer, "[]");
  EXPECT_FALSE(CloudStore::runQuery(folder.path(), "broken", kByDispOrder, answer, problem));
  EXPECT_FALSE(CloudStore::runQuery(folder.path(), "object", kByDispOrder, answer, problem));
  // The query is checked even when the collection has no file, so a malformed one does not pass as
  // an empty answer.
  EXPECT_FALSE(CloudStore::runQuery(folder.path(), "absent", "{", answer, problem));
}

class VrelCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::JavaHost::getInstance().reset();
    host::VrelCommands::getInstance().reset();
    // Installed after both resets, so that they cannot wipe what it sets up.
    host::VrelCommands::getInstance().install(host::JavaHost::getInstance());
    engine::MainThreadQueue::getInstance().clear();
    initVrelmanager(&record_);
  }
  void TearDown() override {
    // Must come before the record is detached: an answer still running on the Java thread could
    // otherwise reach a record that is about to be destroyed with the fixture.
    EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    initVrelmanager(nullptr);
    host::VrelCommands::getInstance().reset();
    host::JavaHost::getInstance().reset();
    engine::MainThreadQueue::getInstance().clear();
  }

  // Goes in through Vrelmanager instead of handing the command to the host directly, so the whole
  // way to the recorded command is exercised.
  static void send(const char* command) { Vrelmanager::VrelManagerCallJni(command); }

  // Googletest builds a new fixture for each test, so the flags start from their defaults every
  // time.
  Vrelmanager record_;
};

TEST_F(VrelCommandsTest, CommandsAreKeptAndOnlyScriptedOnesAnswered) {
  auto& commands = host::VrelCommands::getInstance();
  commands.script("TEVU", {100});
  commands.script("YSTL", {101, 99});
  send("start");
  send("YSTL");
  // Without this wait the flags could be read before the answers have arrived.
  ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
  EXPECT_FALSE(record_.isExtraOfferButton()) << "TEVU was not sent";
  EXPECT_TRUE(record_.isPrivacyButton());
  EXPECT_FALSE(record_.isQuitDialog()) << "both scripted codes are answered";

  // Scripting a command again replaces its earlier codes, here with none.
  commands.script("TEVU", {});
  send("TEVU");
  ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
  EXPECT_FALSE(record_.isExtraOfferButton()) << "an empty script removes the answer";
  // Commands are kept in the order sent, whether or not a script answers them.
  EXPECT_EQ(commands.getCommands(), (std::vector<std::string>{"start", "YSTL", "TEVU"}));
  // The record changed without a drain, and nothing is left in the queue: these answers take
  // effect on the Java thread itself.
  EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);
}

}  // namespace
