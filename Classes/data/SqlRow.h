#pragma once
// Column readers for the row readers of the table classes: columns by position, as "select *" gives them.
#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "data/SqliteManager.h"

class SqlRow {
 public:
  // Steps to the next row; false when there is none (or the step fails).
  static bool next(sqlite3_stmt* stmt) { return sqlite3_step(stmt) == SQLITE_ROW; }

  // A NULL reads as the empty text.
  static std::string text(sqlite3_stmt* stmt, int column) {
    const unsigned char* value = sqlite3_column_text(stmt, column);
    if (!value) return std::string();
    return std::string(reinterpret_cast<const char*>(value), static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
  }
  static int integer(sqlite3_stmt* stmt, int column) { return sqlite3_column_int(stmt, column); }
  static std::int64_t integer64(sqlite3_stmt* stmt, int column) { return sqlite3_column_int64(stmt, column); }
  // True only for a stored 1.
  static bool boolean(sqlite3_stmt* stmt, int column) { return sqlite3_column_int64(stmt, column) == 1; }
  // Stored seconds since the epoch, as local time.
  static std::tm time(sqlite3_stmt* stmt, int column);

  // Every row of a select, in row order, each made by read(stmt); none when the statement fails.
  template <class Row, class Read>
  static std::vector<Row> selectAll(const std::string& sql, Read read) {
    std::vector<Row> rows;
    SqliteManager::getInstance()->select(sql, [&](sqlite3_stmt* stmt) {
      while (next(stmt)) rows.push_back(read(stmt));
    });
    return rows;
  }
};
