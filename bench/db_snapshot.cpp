// Cost of the local database: the house's once-a-second room snapshot, encrypted and plain, and one
// statement outside a transaction.
//
// The snapshot pattern: one transaction that deletes the four snapshot tables and inserts the snapshot row
// and 10 rows in each of its three list tables, the commit, then the four tables read back.
//
// BM_Snapshot/Encrypted and BM_Snapshot/Plain run the same statements on raw connections, one keyed and one
// not, each read outside the transaction on a connection of its own, so their ratio is the cost of the page
// codec. BM_SnapshotHouseUserData is the game's table classes on the manager with the reads after the commit
// (each opens, keys and closes its own connection), as the save was first written; BM_SnapshotHouseSave is
// the house's save now (the reads on the committing connection, which is kept from one save to the next).
// BM_SnapshotStep* take the save's steps apart, and BM_SnapshotHouseSaveParts its file work (bench/TimedVfs.h).
// BM_SingleStatement* measure one statement outside a transaction (open, key, run, close).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/TimedVfs.h"
#include "data/HouseUserData.h"
#include "data/ItemUserData.h"
#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "engine/files/FileUtils.h"
#include "util/StringUtil.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRowsPerTable = 10;
constexpr char kBenchKey[] = "bench-key-12";  // any 12 characters cost the same

using benchsupport::makeTempFolder;

std::string script(const std::string& asset) {
  std::string text = engine::FileUtils::getInstance().getStringFromFile(asset);
  StringUtil::erase(text, '\r');
  StringUtil::erase(text, '\n');
  return text;
}

// Every build script of every version, line breaks removed, in the builder's order.
std::vector<std::string> buildScripts() {
  std::vector<std::string> scripts;
  auto& files = engine::FileUtils::getInstance();
  for (const std::string& version : StringUtil::split(script("init/version.txt"), ';')) {
    if (version.empty()) continue;
    for (const char* kind : {"ddl", "dml"}) {
      for (int n = 0;; ++n) {
        std::string asset = "init/" + version + "/" + kind + "_" + std::to_string(n) + ".sql";
        if (!files.isFileExist(asset)) break;
        scripts.push_back(script(asset));
      }
    }
  }
  return scripts;
}

// A database file reached like the manager reaches it: statements outside a transaction open (and key)
// their own connection.
class RawDatabase {
 public:
  RawDatabase(std::string path, bool encrypted) : _path(std::move(path)), _encrypted(encrypted) {
    begin();
    for (const std::string& text : buildScripts()) exec(text);
    commit();
  }

  void begin() {
    _db = open();
    exec("BEGIN;");
  }
  void commit() {
    exec("COMMIT;");
    sqlite3_close(_db);
    _db = nullptr;
  }
  void exec(const std::string& sql) {
    sqlite3* db = _db ? _db : open();
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (!_db) sqlite3_close(db);
  }
  // Reads every column of every row, as a row reader does.
  long long select(const std::string& sql) {
    sqlite3* db = _db ? _db : open();
    long long sum = 0;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) sum += sqlite3_column_bytes(stmt, i);
      }
    }
    sqlite3_finalize(stmt);
    if (!_db) sqlite3_close(db);
    return sum;
  }

 private:
  sqlite3* open() {
    sqlite3* db = nullptr;
    if (sqlite3_open(_path.c_str(), &db) != SQLITE_OK) std::abort();
    if (_encrypted) sqlite3_key(db, kBenchKey, 12);
    return db;
  }

  std::string _path;
  bool _encrypted;
  sqlite3* _db = nullptr;
};

template <class Row>
std::string tuples(int count, Row row) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + row(i);
  return text;
}

std::string pooRow(int i) {
  return "(" + std::to_string(i) + ", " + std::to_string(100 + i) + ", " + std::to_string(200 + i) + ", 5, 0)";
}
std::string goldenRow(int i) {
  return "('" + std::to_string(i + 1) + "', " + std::to_string(300 + i) + ", 400, 1720000000)";
}
std::string servantRow(int i) { return "('" + std::to_string(i + 1) + "', 1, " + std::to_string(i) + ")"; }

void BM_Snapshot(benchmark::State& state) {
  const bool encrypted = state.range(0) != 0;
  const std::string folder = makeTempFolder();
  RawDatabase db(folder + "wumbleton.db", encrypted);
  const std::string poo = "insert into house_snapshot_poo (seq, x, y, friendly, bonus) values " +
                          tuples(kRowsPerTable, pooRow) + ";";
  const std::string golden = "insert into house_snapshot_golden (id, x, y, last_effect_time) values " +
                             tuples(kRowsPerTable, goldenRow) + ";";
  const std::string servant = "insert into house_snapshot_servant (id, motion_no, location_type) values " +
                              tuples(kRowsPerTable, servantRow) + ";";
  long long read = 0;
  for (auto _ : state) {
    db.begin();
    db.exec("delete from house_snapshot;");
    db.exec("delete from house_snapshot_poo;");
    db.exec("delete from house_snapshot_golden;");
    db.exec("delete from house_snapshot_servant;");
    db.exec("insert into house_snapshot (id, snapshot_time, servant_frame_count) values ('1', 1720000000, 12);");
    db.exec(poo);
    db.exec(golden);
    db.exec(servant);
    db.commit();
    read += db.select("select * from house_snapshot;");
    read += db.select("select * from house_snapshot_poo;");
    read += db.select("select * from house_snapshot_golden;");
    read += db.select("select * from house_snapshot_servant;");
  }
  benchmark::DoNotOptimize(read);
  state.SetLabel(encrypted ? "aes128 page codec" : "no codec");
  fs::remove_all(folder);
}
BENCHMARK(BM_Snapshot)->ArgName("Encrypted")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The game's own database in a fresh writable folder, built from the scripts.
class GameDatabase {
 public:
  GameDatabase() : _folder(makeTempFolder()) {
    engine::FileUtils::getInstance().setWritablePath(_folder);
    SqliteManager* db = SqliteManager::getInstance();
    db->startTransactionWithOpen();
    for (const std::string& text : buildScripts()) db->create(text);
    db->commitTransactionWithClose();
  }
  ~GameDatabase() { fs::remove_all(_folder); }

 private:
  std::string _folder;
};

// The rows of one room snapshot.
struct SnapshotRows {
  SnapshotRows() {
    const std::time_t now = 1720000000;
    localtime_r(&now, &local);
    for (int i = 0; i < kRowsPerTable; ++i) {
      poo.push_back({i, 100 + i, 200 + i, 5, 0});
      golden.push_back({std::to_string(i + 1), 300 + i, 400, local});
      servants.push_back({std::to_string(i + 1), 1, i});
    }
  }
  void write() const {
    HouseUserData::deleteHouseSnapshot();
    HouseUserData::deleteHouseSnapshotPoo();
    HouseUserData::deleteHouseSnapshotGolden();
    HouseUserData::deleteHouseSnapshotServant();
    HouseUserData::insertHouseSnapshot(HouseSnapshot{"1", local, 12});
    HouseUserData::insertHouseSnapshotPoo(poo);
    HouseUserData::insertHouseSnapshotGolden(golden);
    HouseUserData::insertHouseSnapshotServant(servants);
  }
  static size_t read() {
    return HouseUserData::selectHouseSnapshot().id.size() + HouseUserData::selectHouseSnapshotPooVlist().size() +
           HouseUserData::selectHouseSnapshotGoldenMap().size() + HouseUserData::selectHouseSnapshotServantMap().size();
  }

  std::tm local{};
  std::vector<HouseSnapshotPoo> poo;
  std::vector<HouseSnapshotGolden> golden;
  std::vector<HouseSnapshotServant> servants;
};

// The save as it was: the four tables emptied and written, the four re-reads after the commit, each on a
// connection of its own.
void BM_SnapshotHouseUserData(benchmark::State& state) {
  GameDatabase database;
  const SnapshotRows rows;
  size_t read = 0;
  for (auto _ : state) {
    SqliteTransaction save;
    rows.write();
    save.commit();
    read += SnapshotRows::read();
  }
  benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_SnapshotHouseUserData)->Unit(benchmark::kMicrosecond);

// The house's save: the same rows read back on the committing connection, which is kept from one save to the
// next (opened and keyed once). `before` and `after` run right around the saves.
void houseSaves(benchmark::State& state, const std::function<void()>& before = [] {},
                const std::function<void()>& after = [] {}) {
  GameDatabase database;
  const SnapshotRows rows;
  size_t read = 0;
  before();
  SqliteManager* db = SqliteManager::getInstance();
  for (auto _ : state) {
    db->startTransactionOnKept();
    rows.write();
    read += SnapshotRows::read();
    db->commitTransactionWithKeep();
  }
  after();
  db->closeKeptConnections();
  benchmark::DoNotOptimize(read);
}
void BM_SnapshotHouseSave(benchmark::State& state) { houseSaves(state); }
BENCHMARK(BM_SnapshotHouseSave)->Unit(benchmark::kMicrosecond);

// Its steps apart: a connection opened, keyed and closed; the writes and commit (with their connection's
// open); the four reads inside the transaction.
void BM_SnapshotStepOpenKeyClose(benchmark::State& state) {
  GameDatabase database;
  SqliteManager* db = SqliteManager::getInstance();
  for (auto _ : state) {
    db->open();
    db->close();
  }
}
BENCHMARK(BM_SnapshotStepOpenKeyClose)->Unit(benchmark::kMicrosecond);

// The writes on a connection of their own, committed, or rolled back instead (the journal is still made and
// written, and deleted): the commit's own share, the journal's syncs and the database's writes and sync, is
// WritesAndCommit less WritesRolledBack.
void writeSnapshots(benchmark::State& state, bool commit) {
  GameDatabase database;
  const SnapshotRows rows;
  SqliteManager* db = SqliteManager::getInstance();
  for (auto _ : state) {
    db->startTransactionWithOpen();
    rows.write();
    if (commit) {
      db->commitTransactionWithClose();
    } else {
      db->insertOrUpdate("ROLLBACK;");
      db->close();
    }
  }
}
void BM_SnapshotStepWritesAndCommit(benchmark::State& state) { writeSnapshots(state, true); }
BENCHMARK(BM_SnapshotStepWritesAndCommit)->Unit(benchmark::kMicrosecond);
void BM_SnapshotStepWritesRolledBack(benchmark::State& state) { writeSnapshots(state, false); }
BENCHMARK(BM_SnapshotStepWritesRolledBack)->Unit(benchmark::kMicrosecond);

void BM_SnapshotStepReadsInside(benchmark::State& state) {
  GameDatabase database;
  const SnapshotRows rows;
  SqliteTransaction save;
  rows.write();
  size_t read = 0;
  for (auto _ : state) read += SnapshotRows::read();
  benchmark::DoNotOptimize(read);
  save.commit();
}
BENCHMARK(BM_SnapshotStepReadsInside)->Unit(benchmark::kMicrosecond);


void BM_SingleStatementRead(benchmark::State& state) {
  GameDatabase database;
  long long total = 0;
  for (auto _ : state) total += ItemUserData::selectItemUser(ItemDefine::COIN).qty;
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SingleStatementRead)->Unit(benchmark::kMicrosecond);

void BM_SingleStatementWrite(benchmark::State& state) {
  GameDatabase database;
  for (auto _ : state) ItemUserData::updateGetItem(ItemDefine::COIN, 1);
}
BENCHMARK(BM_SingleStatementWrite)->Unit(benchmark::kMicrosecond);

// The house's save with SQLite's file calls timed, in microseconds per save: the "-journal" file's work, the
// database file's writes and syncs, its reads, its open, close and locks, and what is left (statements, page
// codec, re-reads). Last, since the timed layer stays the default for the connections opened after it.
void BM_SnapshotHouseSaveParts(benchmark::State& state) {
  using benchsupport::TimedVfs;
  TimedVfs::install();
  double start = 0;
  double spent = 0;
  benchsupport::FileWork work;
  houseSaves(
      state,
      [&] {
        TimedVfs::reset();
        start = benchsupport::threadCpuUs();
      },
      [&] {
        spent = benchsupport::threadCpuUs() - start;
        work = TimedVfs::work();
      });
  const double saves = static_cast<double>(state.iterations());
  state.counters["journal_us"] = work.journalUs / saves;
  state.counters["db_write_us"] = work.dbWriteUs / saves;
  state.counters["db_read_us"] = work.dbReadUs / saves;
  state.counters["db_other_us"] = work.dbOtherUs / saves;
  state.counters["rest_us"] = (spent - work.journalUs - work.dbWriteUs - work.dbReadUs - work.dbOtherUs) / saves;
  state.counters["syncs"] = static_cast<double>(work.syncs) / saves;
  state.counters["writes"] = static_cast<double>(work.writes) / saves;
}
BENCHMARK(BM_SnapshotHouseSaveParts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  engine::FileUtils::getInstance().setDefaultResourceRootPath(WUMBLETON_SOURCE_DIR "/Resources/");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
