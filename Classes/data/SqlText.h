#pragma once
// Pieces of SQL statements built as text. Every text value goes through quote(), so a value can never end
// its literal and change what the statement does.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class SqlText {
 public:
  // The text as an SQL string literal: in single quotes, each single quote in it doubled. A text holding NUL
  // bytes becomes an expression of literals joined by char(0), so the statement never holds a NUL itself.
  static std::string quote(const std::string& text);
  // quote() of each value, joined with commas; empty for no values.
  static std::string quoteList(const std::vector<std::string>& values);
  // The local time as the stored 32-bit count of seconds since the epoch, in decimal.
  static std::string seconds(const std::tm& time);
  static std::int32_t toSeconds(const std::tm& time);
  // A flag as it is stored: 1 or 0.
  static const char* flag(bool value) { return value ? "1" : "0"; }

  // "insert into <tableAndColumns> values (..),(..);" with tuple(row) in each pair of brackets, rows in list
  // order; empty when there is no row.
  template <class Row, class Tuple>
  static std::string multiRowInsert(const char* tableAndColumns, const std::vector<Row>& list, Tuple tuple) {
    if (list.empty()) return std::string();
    std::string sql = std::string("insert into ") + tableAndColumns + " values ";
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) sql += ',';
      sql += '(' + tuple(list[i]) + ')';
    }
    sql += ';';
    return sql;
  }
};
