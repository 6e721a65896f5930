/*
 * Turns the saved state into text lines: dumpRows() lists the tables, reads them in turn and then
 * adds the settings, and writeRowDump() puts the lines in a file. Table names come in order and
 * the rows of a table are sorted, so the order in which SQLite returns rows has no effect on the
 * result.
 */
#include "tools/player/RowDump.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "data/SqliteManager.h"
#include "engine/files/UserDefault.h"

namespace player {
namespace {

std::string columnText(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return "NULL";
    // A blob is shown by its length only, so two blobs of equal size read the same.
    case SQLITE_BLOB: return "<" + std::to_string(sqlite3_column_bytes(statement, column)) + " bytes>";
    default: {
      // SQLite converts integers and reals to text here. It can return null when memory runs out,
      // which must not reach std::string.
      const unsigned char* text = sqlite3_column_text(statement, column);
      return text ? reinterpret_cast<const char*>(text) : "";
    }
  }
}

}  // namespace

std::vector<std::string> dumpRows() {
  SqliteManager* db = SqliteManager::getInstance();
  std::vector<std::string> tables;
  db->select("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
             [&](sqlite3_stmt* statement) {
               while (sqlite3_step(statement) == SQLITE_ROW) tables.push_back(columnText(statement, 0));
             });
  std::vector<std::string> lines;
  for (const std::string& table : tables) {
    if (table == "master_cache") {
      db->select("SELECT COUNT(*) FROM master_cache", [&](sqlite3_stmt* statement) {
        if (sqlite3_step(statement) == SQLITE_ROW) lines.push_back("master_cache: " + columnText(statement, 0) + " rows");
      });
      continue;
    }
    std::vector<std::string> rows;
    db->select("SELECT * FROM \"" + table + "\"", [&](sqlite3_stmt* statement) {
      const int columns = sqlite3_column_count(statement);
      while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row = table + ":";
        for (int c = 0; c < columns; ++c) {
          row += std::string(c ? " | " : " ") + sqlite3_column_name(statement, c) + "=" + columnText(statement, c);
        }
        rows.push_back(row);
      }
    });
    std::sort(rows.begin(), rows.end());
    // Keeps an empty table in the dump, so it can be told from a missing one.
    if (rows.empty()) rows.push_back(table + ": (no rows)");
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  for (const auto& [key, value] : engine::UserDefault::getInstance().getValues()) {
    lines.push_back("setting: " + key + "=" + value.asString());
  }
  return lines;
}

bool writeRowDump(const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  for (const std::string& line : dumpRows()) out << line << '\n';
  // Buffered text may fail only when it reaches the file, so it is flushed before the stream's
  // state is tested. A failed open shows there too.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace player
