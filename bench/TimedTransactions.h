#pragma once
// The thread CPU time of every transaction, BEGIN to the end of its COMMIT or ROLLBACK, on the connections
// opened after install(): each connection gets a statement trace as SQLite opens it.
#include <sqlite3.h>
#include <strings.h>

#include <cstring>

#include "bench/BenchSupport.h"

namespace benchsupport {

class TimedTransactions {
 public:
  struct Counted {
    long transactions = 0;
    double us = 0;
  };
  static Counted& counted() {
    static Counted total;
    return total;
  }
  static void reset() { counted() = Counted{}; }

  static void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&attach));
  }

 private:
  static bool startsWith(const char* sql, const char* word) {
    return sql && strncasecmp(sql, word, std::strlen(word)) == 0;
  }

  static int attach(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, trace, nullptr);
    return SQLITE_OK;
  }
  static int trace(unsigned type, void*, void* stmt, void*) {
    // A transaction runs on one thread from its BEGIN to its end.
    thread_local double begun = -1;
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
    if (type == SQLITE_TRACE_STMT && startsWith(sql, "BEGIN")) {
      begun = threadCpuUs();
    } else if (type == SQLITE_TRACE_PROFILE && begun >= 0 && (startsWith(sql, "COMMIT") || startsWith(sql, "ROLLBACK"))) {
      ++counted().transactions;
      counted().us += threadCpuUs() - begun;
      begun = -1;
    }
    return 0;
  }
};

}  // namespace benchsupport
