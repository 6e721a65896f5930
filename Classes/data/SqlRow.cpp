/*
 * Converts a stored epoch count to calendar time; NULL reads as 0.
 */
#include "data/SqlRow.h"

#include "util/DateUtil.h"

std::tm SqlRow::time(sqlite3_stmt* stmt, int column) {
  return DateUtil::getTm(static_cast<std::time_t>(sqlite3_column_int64(stmt, column)));
}
