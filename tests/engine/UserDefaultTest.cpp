/*
 * Tests the key-value settings store against real files: every set writes the settings file and
 * keeps the one before it as a backup. Calling reopen() makes the store load again from disk,
 * which plays the part of restarting the program. Tests damage, delete or rename the files in
 * between and check which values come back, what is set aside as broken and whether a log line was
 * written. The store, the writable path and the log sink are global, so the fixture saves and
 * restores them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "support/TempFolder.h"

namespace {

using engine::UserDefault;

// Each test gets a fresh writable folder and a store reopened on it; log lines are captured.
class UserDefaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
    previousSink_ = engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    // Must follow the change of path, so that the store loads from the temporary folder and not
    // from the place used before.
    UserDefault::reopen();
  }
  void TearDown() override {
    // The sink's lambda holds this fixture's address, so it is replaced before the fixture goes
    // away.
    engine::setLogSink(previousSink_);
    engine::FileUtils::getInstance().setWritablePath(saved_);
    // Detaches the store from the temporary folder, so that no later set writes there.
    UserDefault::reopen();
  }

  UserDefault& store() { return UserDefault::getInstance(); }
  std::string fileName() const { return UserDefault::kFileName; }
  std::string backupName() const { return fileName() + UserDefault::kBackupSuffix; }
  std::string brokenName() const { return fileName() + UserDefault::kBrokenSuffix; }

  testsupport::TempFolder folder_;
  std::vector<std::string> logLines_;

 private:
  std::string saved_;
  engine::LogSink previousSink_;
};

TEST_F(UserDefaultTest, EveryTypeRoundTripsAcrossAReopen) {
  store().setBool("bool", true);
  store().setInt("int", -123456);
  store().setFloat("float", 0.3f);
  // One seventh has no finite binary or decimal form, so exact equality after the reopen demands
  // that the saved text carries enough digits.
  store().setDouble("double", 1.0 / 7.0);
  // Digits alone must still come back as a string.
  store().setString("string", "1700000000");
  store().setString("unicode", "这是一个聚会！");
  store().setInt("overwritten", 1);
  store().setInt("overwritten", 2);
  EXPECT_EQ(store().getFilePath(), folder_.file(fileName()));

  UserDefault::reopen();
  EXPECT_TRUE(store().getBool("bool"));
  EXPECT_EQ(store().getInt("int"), -123456);
  EXPECT_EQ(store().getFloat("float"), 0.3f);
  EXPECT_EQ(store().getDouble("double"), 1.0 / 7.0);
  EXPECT_EQ(store().getString("string"), "1700000000");
  EXPECT_EQ(store().getString("unicode"), "这是一个聚会！");
  EXPECT_EQ(store().getInt("overwritten"), 2);
  // A normal save and load must be silent, which gives the damage tests' check for log lines its
  // meaning.
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(UserDefaultTest, AbsentKeysGiveZeroOrTheDefault) {
  EXPECT_FALSE(store().getBool("x"));
  EXPECT_TRUE(store().getBool("x", true));
  EXPECT_EQ(store().getInt("x"), 0);
  EXPECT_EQ(store().getInt("x", -1), -1);
  EXPECT_EQ(store().getFloat("x"), 0.0f);
  EXPECT_EQ(store().getFloat("x", 0.5f), 0.5f);
  EXPECT_EQ(store().getDouble("x"), 0.0);
  EXPECT_EQ(store().getDouble("x", 2.5), 2.5);
  EXPECT_EQ(store().getString("x"), "");
  EXPECT_EQ(store().getString("x", "d"), "d");
  // A stored value wins over the default, even when it is the zero value.
  store().setBool("f", false);
  store().setInt("zero", 0);
  EXPECT_FALSE(store().getBool("f", true));
  // Tells "stored as 0" apart from "absent": the default 9 must not show through. After the
  // deletion and a reopen it does.
  EXPECT_EQ(store().getInt("zero", 9), 0);
  EXPECT_FALSE(store().hasKey("x"));
  EXPECT_TRUE(store().hasKey("zero"));
  store().deleteKey("zero");
  UserDefault::reopen();
  EXPECT_EQ(store().getInt("zero", 9), 9);
}

TEST_F(UserDefaultTest, EverySetIsOnDiskAtOnceAndThePreviousFileIsTheBackup) {
  store().setInt("a", 1);
  const std::string afterFirst = folder_.read(fileName());
  store().setInt("b", 2);
  EXPECT_NE(folder_.read(fileName()), afterFirst);
  // The file as it stood after the first set, with a alone, is now the backup, byte for byte.
  EXPECT_EQ(folder_.read(backupName()), afterFirst);
  EXPECT_NE(folder_.read(fileName()).find("<key>b</key>"), std::string::npos);
}

TEST_F(UserDefaultTest, TwoThreadsWritingDifferentKeysLoseNothing) {
  constexpr int kPerThread = 40;
  auto writer = [this](const std::string& prefix) {
    for (int i = 0; i < kPerThread; ++i) {
      store().setInt(prefix + std::to_string(i), i);
      // Mixes reads with the writes of both threads; the value itself is not needed.
      store().getInt(prefix + "0");
    }
  };
  std::thread first(writer, "first_");
  std::thread second(writer, "second_");
  first.join();
  second.join();
  // Reading back from disk checks the last file written, which has to hold all 80 keys and not
  // just one thread's.
  UserDefault::reopen();
  for (int i = 0; i < kPerThread; ++i) {
    EXPECT_EQ(store().getInt("first_" + std::to_string(i), -1), i);
    EXPECT_EQ(store().getInt("second_" + std::to_string(i), -1), i);
  }
}

TEST_F(UserDefaultTest, TruncatedFileIsSetAsideAndTheStoreStartsEmpty) {
  store().setString("key", "value");
  store().setInt("other", 5);
  const std::string good = folder_.read(fileName());
  // Cuts into the end of the document, so the closing part is incomplete.
  const std::string truncated = good.substr(0, good.size() - 20);
  folder_.write(fileName(), truncated);
  // The backup still holds "key" from the first set. With it in place the store would recover that
  // value instead of starting empty.
  ASSERT_TRUE(engine::FileUtils::getInstance().removeFile(folder_.file(backupName())));

  UserDefault::reopen();
  EXPECT_FALSE(store().hasKey("key"));
  EXPECT_FALSE(store().hasKey("other"));
  EXPECT_EQ(folder_.read(brokenName()), truncated);
  // The damaged file was moved, not copied, so its name is free for the next save.
  EXPECT_FALSE(folder_.exists(fileName()));
  EXPECT_FALSE(logLines_.empty());

  // The store goes on working and the next start reads what was written after the damage.
  store().setInt("fresh", 1);
  UserDefault::reopen();
  EXPECT_EQ(store().getInt("fresh"), 1);
}

TEST_F(UserDefaultTest, UnreadableFileFallsBackToTheBackup) {
  store().setInt("a", 1);
  store().setInt("b", 2);  // the backup now holds a = 1 only
  // Three kinds of damage: an empty file, text that is not a settings document, and a document
  // that breaks off after a key.
  const std::vector<std::string> damaged = {"", "garbage", "<plist version=\"1.0\"><dict><key>a</key>"};
  for (const std::string& content : damaged) {
    logLines_.clear();
    folder_.write(fileName(), content);
    UserDefault::reopen();
    EXPECT_EQ(store().getInt("a"), 1) << content;
    // The price of falling back is the latest change: b was written after the backup was made.
    EXPECT_FALSE(store().hasKey("b")) << content;
    // The broken copy is replaced in each pass, so it holds the most recent damage.
    EXPECT_EQ(folder_.read(brokenName()), content);
    EXPECT_FALSE(logLines_.empty());
    // Writing again keeps the backup's values and the new one.
    store().setInt("c", 3);
    UserDefault::reopen();
    EXPECT_EQ(store().getInt("a"), 1);
    // A save after the recovery must not lose what came from the backup, and it leaves a backup
    // that the next pass can fall back on.
    EXPECT_EQ(store().getInt("c"), 3);
  }
}

TEST_F(UserDefaultTest, BothFilesUnreadableStartsEmptyWithALogLine) {
  folder_.write(fileName(), "<plist");
  // With no readable copy left, the store has to come up empty and usable instead of failing.
  folder_.write(backupName(), "<plist");
  UserDefault::reopen();
  EXPECT_FALSE(store().hasKey("anything"));
  EXPECT_FALSE(logLines_.empty());
  store().setBool("ok", true);
  UserDefault::reopen();
  EXPECT_TRUE(store().getBool("ok"));
}

TEST_F(UserDefaultTest, MissingBackupAfterACrashBetweenRenamesStillLoadsTheMainFile) {
  store().setInt("a", 1);
  ASSERT_FALSE(folder_.exists(backupName()));  // the first write has no earlier file to keep
  UserDefault::reopen();
  EXPECT_EQ(store().getInt("a"), 1);
  // A crash right after the settings file moved to the backup leaves only the backup.
  store().setInt("b", 2);
  // The rename replaces the older backup, so the one file left holds both a and b, and no change
  // is lost.
  ASSERT_TRUE(engine::FileUtils::getInstance().renameFile(folder_.file(fileName()), folder_.file(backupName())));
  UserDefault::reopen();
  EXPECT_EQ(store().getInt("b"), 2);
}

TEST_F(UserDefaultTest, ALinkLeftByASaveKilledHalfWayIsRemovedAtTheNextLoad) {
  store().setInt("a", 1);
  // The second set is what creates a backup, since the first has no earlier file to keep.
  store().setInt("a", 2);
  // Killed between making the link and renaming it over the backup.
  ASSERT_EQ(::link(folder_.file(fileName()).c_str(), folder_.file(backupName() + ".new").c_str()), 0);
  UserDefault::reopen();
  // link() fails if the new name already exists, so a leftover would get in the way of the next
  // save's own link.
  EXPECT_FALSE(folder_.exists(backupName() + ".new"));
  EXPECT_EQ(store().getInt("a"), 2);
  store().setInt("a", 3);
  EXPECT_EQ(store().getInt("a"), 3);
  EXPECT_TRUE(folder_.exists(backupName()));
}

}  // namespace
