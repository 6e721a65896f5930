/*
 * Stores and reads the state of the house: active slots, the saved room and unlocked motions.
 * Reads fill a struct from each row by column position, which ties every select * to the column
 * order of its table; writes are built as SQL text and go through run. The room is spread over
 * four snapshot tables, and since the inserts only add rows, replacing a saved room means calling
 * the matching delete functions before the inserts.
 */
#include "data/HouseUserData.h"

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

void run(const std::string& sql) { SqliteManager::getInstance()->insertOrUpdate(sql); }

std::vector<HouseActive> selectActiveRows(const std::string& sql) {
  return SqlRow::selectAll<HouseActive>(sql, [](sqlite3_stmt* stmt) {
    return HouseActive{static_cast<HouseActiveType>(SqlRow::integer(stmt, 0)), SqlRow::text(stmt, 1),
                       SqlRow::time(stmt, 2)};
  });
}

// Shared by both selectHouseMotionUserMap overloads, so the column order id, new, tap count, auto
// count is relied on in one place.
HouseUserData::HouseMotionUserMap selectMotionRows(const std::string& sql) {
  HouseUserData::HouseMotionUserMap map;
  auto rows = SqlRow::selectAll<HouseMotionUser>(sql, [](sqlite3_stmt* stmt) {
    return HouseMotionUser{SqlRow::text(stmt, 0), SqlRow::boolean(stmt, 1), SqlRow::integer(stmt, 2),
                           SqlRow::integer(stmt, 3)};
  });
  for (const HouseMotionUser& row : rows) map.emplace(row.id, row);
  return map;
}

}  // namespace

HouseUserData::HouseActiveMap HouseUserData::selectHouseActiveMap() {
  HouseActiveMap map;
  // One entry per slot; emplace keeps the first row if a type occurs twice, while
  // selectHouseActive takes the last.
  for (const HouseActive& row : selectActiveRows("select * from house_active;")) map.emplace(row.type, row);
  return map;
}

HouseActive HouseUserData::selectHouseActive(HouseActiveType type) {
  // std::to_string writes the enum as its int, so HOUSE_ACTIVE_GOODS asks for type = 1.
  auto rows = selectActiveRows("select * from house_active where type = " + std::to_string(type) + ";");
  // The default record has type HOUSE_ACTIVE_FOOD whichever slot was asked for, so tell a missing
  // row by the empty id or the zero finish_time, not by type.
  return rows.empty() ? HouseActive{} : rows.back();
}

void HouseUserData::insertHouseActive(HouseActiveType type, const std::string& id, const std::tm& finish_time) {
  run("insert into house_active (type, id, finish_time) values (" + std::to_string(type) + ", " +
      SqlText::quote(id) + ", " + SqlText::seconds(finish_time) + ");");
}

// Only a slot that already has a row is changed; a new one needs insertHouseActive.
void HouseUserData::updateHouseActive(HouseActiveType type, const std::string& id, const std::tm& finish_time) {
  run("update house_active set id = " + SqlText::quote(id) + ", finish_time = " + SqlText::seconds(finish_time) +
      " where type = " + std::to_string(type) + ";");
}

HouseSnapshot HouseUserData::selectHouseSnapshot() {
  auto rows = SqlRow::selectAll<HouseSnapshot>("select * from house_snapshot;", [](sqlite3_stmt* stmt) {
    return HouseSnapshot{SqlRow::text(stmt, 0), SqlRow::time(stmt, 1), SqlRow::integer(stmt, 2)};
  });
  // An empty id means that no room was saved, as insertHouseSnapshot writes '1'.
  return rows.empty() ? HouseSnapshot{} : rows.back();
}

std::vector<HouseSnapshotPoo> HouseUserData::selectHouseSnapshotPooVlist() {
  // Without an order by clause SQLite promises no row order, so identify a poo by seq, not by its
  // index.
  return SqlRow::selectAll<HouseSnapshotPoo>("select * from house_snapshot_poo;", [](sqlite3_stmt* stmt) {
    return HouseSnapshotPoo{SqlRow::integer(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::integer(stmt, 2),
                            SqlRow::integer(stmt, 3), SqlRow::integer(stmt, 4)};
  });
}

HouseUserData::HouseSnapshotGoldenMap HouseUserData::selectHouseSnapshotGoldenMap() {
  HouseSnapshotGoldenMap map;
  auto rows = SqlRow::selectAll<HouseSnapshotGolden>("select * from house_snapshot_golden;", [](sqlite3_stmt* stmt) {
    return HouseSnapshotGolden{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::integer(stmt, 2),
                               SqlRow::time(stmt, 3)};
  });
  for (const HouseSnapshotGolden& row : rows) map.emplace(row.id, row);
  return map;
}

HouseUserData::HouseSnapshotServantMap HouseUserData::selectHouseSnapshotServantMap() {
  HouseSnapshotServantMap map;
  auto rows = SqlRow::selectAll<HouseSnapshotServant>("select * from house_snapshot_servant;", [](sqlite3_stmt* stmt) {
    return HouseSnapshotServant{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::integer(stmt, 2)};
  });
  // Grouped by servant, then by motion: rows (a, 1) and (a, 2) give one outer entry with two inner
  // ones, and a second (a, 1) is dropped by emplace.
  for (const HouseSnapshotServant& row : rows) map[row.id].emplace(row.motion_no, row);
  return map;
}

HouseUserData::HouseMotionUserMap HouseUserData::selectHouseMotionUserMap() {
  return selectMotionRows("select * from house_motion_user;");
}

HouseUserData::HouseMotionUserMap HouseUserData::selectHouseMotionUserMap(const std::vector<std::string>& ids) {
  // No ids means no possible match, so the query is skipped.
  if (ids.empty()) return HouseMotionUserMap();
  return selectMotionRows("select * from house_motion_user where id in (" + SqlText::quoteList(ids) + ");");
}

void HouseUserData::deleteHouseSnapshot() { run("delete from house_snapshot;"); }
void HouseUserData::deleteHouseSnapshotPoo() { run("delete from house_snapshot_poo;"); }
void HouseUserData::deleteHouseSnapshotGolden() { run("delete from house_snapshot_golden;"); }
void HouseUserData::deleteHouseSnapshotServant() { run("delete from house_snapshot_servant;"); }

void HouseUserData::insertHouseSnapshot(const HouseSnapshot& snapshot) {
  // The id is fixed in the statement; snapshot.id is ignored.
  run("insert into house_snapshot (id, snapshot_time, servant_frame_count) values ('1', " +
      SqlText::seconds(snapshot.snapshot_time) + ", " + std::to_string(snapshot.servant_frame_count) + ");");
}

// The lambda yields the values of one row in the order of the column list in the first argument,
// so a change to one needs the same change to the other. This also holds for the two list inserts
// below.
void HouseUserData::insertHouseSnapshotPoo(const std::vector<HouseSnapshotPoo>& list) {
  std::string sql =
      SqlText::multiRowInsert("house_snapshot_poo (seq, x, y, friendly, bonus)", list, [](const HouseSnapshotPoo& poo) {
        return std::to_string(poo.seq) + ", " + std::to_string(poo.x) + ", " + std::to_string(poo.y) + ", " +
               std::to_string(poo.friendly) + ", " + std::to_string(poo.bonus);
      });
  if (!sql.empty()) run(sql);
}

void HouseUserData::insertHouseSnapshotGolden(const std::vector<HouseSnapshotGolden>& list) {
  std::string sql = SqlText::multiRowInsert(
      "house_snapshot_golden (id, x, y, last_effect_time)", list, [](const HouseSnapshotGolden& golden) {
        return SqlText::quote(golden.id) + ", " + std::to_string(golden.x) + ", " + std::to_string(golden.y) + ", " +
               SqlText::seconds(golden.last_effect_time);
      });
  if (!sql.empty()) run(sql);
}

void HouseUserData::insertHouseSnapshotServant(const std::vector<HouseSnapshotServant>& list) {
  std::string sql = SqlText::multiRowInsert(
      "house_snapshot_servant (id, motion_no, location_type)", list, [](const HouseSnapshotServant& servant) {
        return SqlText::quote(servant.id) + ", " + std::to_string(servant.motion_no) + ", " +
               std::to_string(servant.location_type);
      });
  if (!sql.empty()) run(sql);
}

void HouseUserData::insertHouseMotion(const std::string& id, bool is_new, int tap_count, int auto_count) {
  run("insert into house_motion_user (id, new, motion_tap_count, motion_auto_count) values (" + SqlText::quote(id) +
      ", " + SqlText::flag(is_new) + ", " + std::to_string(tap_count) + ", " + std::to_string(auto_count) + ");");
}

void HouseUserData::updateHouseMotionNew(const std::string& id, bool is_new) {
  // Starting from a std::string makes each + a string concatenation, even if flag yields a C
  // string.
  run(std::string("update house_motion_user set new = ") + SqlText::flag(is_new) + " where id = " + SqlText::quote(id) +
      ";");
}

// Takes increments, not totals: the addition happens in SQL, so no read is needed first. A stored
// tap count of 5 with taps 2 becomes 7, and autos 0 leaves the other count as it is.
void HouseUserData::updateHouseMotionCount(const std::string& id, int taps, int autos) {
  run("update house_motion_user set motion_tap_count = motion_tap_count + " + std::to_string(taps) +
      ", motion_auto_count = motion_auto_count + " + std::to_string(autos) + " where id = " + SqlText::quote(id) +
      ";");
}

// Removes all unlocked motions together with their counts, not a single one.
void HouseUserData::deleteHouseMotion() { run("delete from house_motion_user;"); }
