/*
 * Puts the process-wide singletons behind master data reads into a known state around each test. A
 * read goes to the simulated host, is answered on the Java thread and comes back through the
 * main-thread queue, so a test starts a read and then calls deliver() to receive it. The time
 * zone, database and folder are members, so they exist before SetUp() and last until after
 * TearDown().
 */
#include "support/MasterDataTest.h"

#include "data/MasterCacheManager.h"
#include "data/SqlRow.h"
#include "data/SqliteManager.h"
#include "engine/base/MainThreadQueue.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "platform/FirestoreManager.h"

namespace testsupport {

void MasterDataTest::SetUp() {
  host::JavaHost::getInstance().reset();
  host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
  host::CloudStore::getInstance().reset();
  host::CloudStore::getInstance().install(host::JavaHost::getInstance());
  engine::MainThreadQueue::getInstance().clear();
  FirestoreManager::getInstance().reset();
  MasterCacheManager::getInstance()->clear();
}

void MasterDataTest::TearDown() {
  // Comes before the queue is cleared; an answer still under way could otherwise be posted after
  // the clearing and reach the next test.
  EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
  engine::MainThreadQueue::getInstance().clear();
  FirestoreManager::getInstance().reset();
  MasterCacheManager::getInstance()->clear();
  host::CloudStore::getInstance().reset();
  host::JavaHost::getInstance().reset();
}

void MasterDataTest::serveOwnFolder() { host::CloudStore::getInstance().setFolder(cloudFolder_.path()); }

void MasterDataTest::deliver() {
  // A failed ASSERT leaves only this function, without draining; the calling test goes on.
  ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
  engine::MainThreadQueue::getInstance().drain();
}

std::vector<std::string> MasterDataTest::readCalls() {
  std::vector<std::string> calls;
  for (const auto& call : host::JavaHost::getInstance().getCalls()) {
    if (call.method != "getFirestoreData" && call.method != "getFirestoreDocData") continue;
    // The first argument is skipped; the list holds the method and its second and third arguments,
    // in call order.
    calls.push_back(call.method + " " + call.args.at(1).asString() + " " + call.args.at(2).asString());
  }
  return calls;
}

std::vector<std::string> MasterDataTest::cacheKeys() {
  std::vector<std::string> keys;
  // Sorting by rowid gives tests a fixed order to compare with.
  SqliteManager::getInstance()->select("select * from master_cache order by rowid;", [&](sqlite3_stmt* stmt) {
    while (SqlRow::next(stmt)) {
      keys.push_back(SqlRow::text(stmt, 0) + "|" + SqlRow::text(stmt, 1) + "|" + SqlRow::text(stmt, 2));
    }
  });
  return keys;
}

}  // namespace testsupport
