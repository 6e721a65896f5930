/*
 * Builds the SQL for the two servant tables and maps their rows to records. Selects go through
 * SqlRow::selectAll and are grouped into maps by servant id where many servants are asked for;
 * writes go through run. Ids enter the statements through SqlText, which does the quoting.
 */
#include "data/ServantUserData.h"

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

// The index on (id, motion_no) would otherwise give the rows in motion order.
constexpr const char* kInRowOrder = " order by rowid;";

void run(const std::string& sql) { SqliteManager::getInstance()->insertOrUpdate(sql); }

// Columns are read by position from a "select *", so the table must keep the order id, level,
// is_favorite.
std::vector<ServantUser> selectServantRows(const std::string& sql) {
  return SqlRow::selectAll<ServantUser>(sql, [](sqlite3_stmt* stmt) {
    return ServantUser{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::boolean(stmt, 2)};
  });
}

ServantUserData::ServantUserMap toMap(const std::vector<ServantUser>& rows) {
  ServantUserData::ServantUserMap map;
  // emplace keeps the first row of an id and ignores later ones. An id without a row has no entry
  // in the map.
  for (const ServantUser& row : rows) map.emplace(row.id, row);
  return map;
}

// Reads by position too: id, motion_no, tap_count, new.
std::vector<ServantMotionUser> selectMotionRows(const std::string& sql) {
  return SqlRow::selectAll<ServantMotionUser>(sql, [](sqlite3_stmt* stmt) {
    return ServantMotionUser{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::integer(stmt, 2),
                             SqlRow::boolean(stmt, 3)};
  });
}

// Begins with a space and ends with the semicolon, so it has to be the last piece of a statement.
std::string whereMotion(const std::string& id, int motion_no) {
  return " where id = " + SqlText::quote(id) + " and motion_no = " + std::to_string(motion_no) + ";";
}

}  // namespace

ServantUserData::ServantUserMap ServantUserData::selectServantUserMap() {
  return toMap(selectServantRows("select * from servant_user;"));
}

ServantUserData::ServantUserMap ServantUserData::selectServantUserMap(const std::vector<std::string>& ids) {
  if (ids.empty()) return ServantUserMap();
  return toMap(selectServantRows("select * from servant_user where id in (" + SqlText::quoteList(ids) + ");"));
}

ServantUser ServantUserData::selectServantUser(const std::string& id) {
  auto rows = selectServantRows("select * from servant_user where id = " + SqlText::quote(id) + ";");
  return rows.empty() ? ServantUser{} : rows.back();
}

// The row starts without the favourite mark.
void ServantUserData::insertServantUser(const std::string& id, int level) {
  run("insert into servant_user (id, level, is_favorite) values (" + SqlText::quote(id) + ", " +
      std::to_string(level) + ", 0);");
}

// Stores the level as given, not as a step up. With no row for the id the update changes nothing,
// so insertServantUser has to come first.
void ServantUserData::updateServantUser(const std::string& id, int level) {
  run("update servant_user set level = " + std::to_string(level) + " where id = " + SqlText::quote(id) + ";");
}

// Touches only the mark, leaving the level as it is.
void ServantUserData::updateServantUserFavoriteOn(const std::string& id) {
  run("update servant_user set is_favorite = 1 where id = " + SqlText::quote(id) + ";");
}

void ServantUserData::updateServantUserFavoriteOff(const std::string& id) {
  run("update servant_user set is_favorite = 0 where id = " + SqlText::quote(id) + ";");
}

std::vector<ServantMotionUser> ServantUserData::selectServantMotionUserVlist(const std::string& id) {
  return selectMotionRows("select * from servant_motion_user where id = " + SqlText::quote(id) + kInRowOrder);
}

// Only the keys count; the levels and marks in the map are not looked at.
ServantUserData::ServantMotionUserMap ServantUserData::selectServantMotionUserMap(const ServantUserMap& servants) {
  std::vector<std::string> ids;
  ids.reserve(servants.size());
  for (const auto& entry : servants) ids.push_back(entry.first);
  return selectServantMotionUserMap(ids);
}

ServantUserData::ServantMotionUserMap ServantUserData::selectServantMotionUserMap(
    const std::vector<std::string>& ids) {
  ServantMotionUserMap map;
  if (ids.empty()) return map;
  for (const ServantMotionUser& row :
       selectMotionRows("select * from servant_motion_user where id in (" + SqlText::quoteList(ids) + ")" +
                        kInRowOrder)) {
    // Rows of several servants may come interleaved: (a, 2), (b, 1), (a, 1) becomes a with motions
    // 2, 1 and b with motion 1. A servant without motion rows gets no entry, so look it up with
    // find.
    map[row.id].push_back(row);
  }
  return map;
}

void ServantUserData::insertServantMotionUser(const std::string& id, int motion_no, int tap_count) {
  run("insert into servant_motion_user (id, motion_no, tap_count, new) values (" + SqlText::quote(id) + ", " +
      std::to_string(motion_no) + ", " + std::to_string(tap_count) + ", 1);");
}

// The count replaces the stored one, so the caller passes the new total: 12 taps plus 3 is written
// as 15.
void ServantUserData::updateServantMotionUserTapCount(const std::string& id, int motion_no, int tap_count) {
  run("update servant_motion_user set tap_count = " + std::to_string(tap_count) + whereMotion(id, motion_no));
}

void ServantUserData::updateServantMotionUserNew(const std::string& id, int motion_no, bool is_new) {
  run(std::string("update servant_motion_user set new = ") + SqlText::flag(is_new) + whereMotion(id, motion_no));
}
