#pragma once
// The thread CPU time SQLite spends in its file calls, by kind, for the benches that take a save apart.
//
// A file layer under the page codec (so the codec's own work is not counted here): it passes every call on
// to the "unix" layer and adds the calling thread's CPU time to one of the kinds below. Installed, it becomes
// the default, wrapped by the codec like the one it replaces; connections opened before keep the old one.
// Each main database file also counts its whole life on the thread that opened it (open to close), which for
// a connection opened per save is the save.
#include <pthread.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

#include "bench/BenchSupport.h"

namespace benchsupport {

struct FileWork {
  double journalUs = 0;     // the "-journal" file: open, write, sync, truncate, close, delete, probes
  double dbReadUs = 0;      // reads of the database file
  double dbWriteUs = 0;     // writes and syncs of the database file
  double dbOtherUs = 0;     // the database file's open, close, locks, size; path look-ups
  long journalCreates = 0;  // "-journal" files opened
  long journalDeletes = 0;
  long syncs = 0;           // of any file
  long writes = 0;          // of any file
  long opens = 0;           // main database files opened
  long connections = 0;     // main database files closed on the thread that opened them
  double connectionUs = 0;  // their lives, open to close
};

class TimedVfs {
 public:
  static FileWork& work() {
    static FileWork counted;
    return counted;
  }
  static void reset() { work() = FileWork{}; }

  // Makes the timed layer (under the codec) the default for connections opened from now on.
  static void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    sqlite3_initialize();
    real() = sqlite3_vfs_find("unix");
    if (!real()) std::abort();
    static sqlite3_vfs vfs;
    vfs = *real();
    vfs.zName = "bench-timed";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
    vfs.xOpen = open;
    vfs.xDelete = remove;
    vfs.xAccess = access;
    vfs.xFullPathname = fullPathname;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) std::abort();
    if (sqlite3mc_vfs_create("bench-timed", 1) != SQLITE_OK) std::abort();
  }


 private:
  enum Kind { kJournal, kDb, kOther };

  struct File {
    sqlite3_file base;
    Kind kind;
    pthread_t opener;
    double openedUs;
    sqlite3_file* realFile() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static sqlite3_vfs*& real() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
  }

  // Adds the CPU time of one call to `to`.
  class Timed {
   public:
    explicit Timed(double& to) : _to(to), _start(threadCpuUs()) {}
    ~Timed() { _to += threadCpuUs() - _start; }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

   private:
    double& _to;
    double _start;
  };

  static File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static double& bucket(Kind kind) {
    return kind == kJournal ? work().journalUs : work().dbOtherUs;
  }
  static bool isJournalName(const char* name) {
    if (!name) return false;
    const size_t n = std::strlen(name);
    return n >= 8 && std::strcmp(name + n - 8, "-journal") == 0;
  }

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* timed = file(f);
    timed->kind = (flags & SQLITE_OPEN_MAIN_JOURNAL) ? kJournal : (flags & SQLITE_OPEN_MAIN_DB) ? kDb : kOther;
    timed->opener = pthread_self();
    timed->openedUs = threadCpuUs();
    timed->base.pMethods = nullptr;
    int rc;
    {
      Timed t(bucket(timed->kind));
      rc = real()->xOpen(real(), name, timed->realFile(), flags, outFlags);
    }
    if (timed->realFile()->pMethods) {
      if (timed->kind == kJournal) ++work().journalCreates;
      if (timed->kind == kDb) ++work().opens;
      timed->base.pMethods = methods();
    }
    return rc;
  }
  static int remove(sqlite3_vfs*, const char* name, int syncDir) {
    const bool journal = isJournalName(name);
    if (journal) ++work().journalDeletes;
    Timed t(journal ? work().journalUs : work().dbOtherUs);
    return real()->xDelete(real(), name, syncDir);
  }
  static int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    Timed t(isJournalName(name) ? work().journalUs : work().dbOtherUs);
    return real()->xAccess(real(), name, flags, out);
  }
  static int fullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    Timed t(work().dbOtherUs);
    return real()->xFullPathname(real(), name, n, out);
  }

  static const sqlite3_io_methods* methods() {
    static sqlite3_io_methods m = [] {
      sqlite3_io_methods io{};
      io.iVersion = 1;
      io.xClose = [](sqlite3_file* f) {
        File* timed = file(f);
        int rc;
        {
          Timed t(bucket(timed->kind));
          rc = timed->realFile()->pMethods->xClose(timed->realFile());
        }
        if (timed->kind == kDb && pthread_equal(timed->opener, pthread_self())) {
          ++work().connections;
          work().connectionUs += threadCpuUs() - timed->openedUs;
        }
        return rc;
      };
      io.xRead = [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
        File* timed = file(f);
        Timed t(timed->kind == kDb ? work().dbReadUs : bucket(timed->kind));
        return timed->realFile()->pMethods->xRead(timed->realFile(), out, n, at);
      };
      io.xWrite = [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
        File* timed = file(f);
        ++work().writes;
        Timed t(timed->kind == kDb ? work().dbWriteUs : bucket(timed->kind));
        return timed->realFile()->pMethods->xWrite(timed->realFile(), in, n, at);
      };
      io.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        File* timed = file(f);
        Timed t(timed->kind == kDb ? work().dbWriteUs : bucket(timed->kind));
        return timed->realFile()->pMethods->xTruncate(timed->realFile(), size);
      };
      io.xSync = [](sqlite3_file* f, int flags) {
        File* timed = file(f);
        ++work().syncs;
        Timed t(timed->kind == kDb ? work().dbWriteUs : bucket(timed->kind));
        return timed->realFile()->pMethods->xSync(timed->realFile(), flags);
      };
      io.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        File* timed = file(f);
        Timed t(bucket(timed->kind));
        return timed->realFile()->pMethods->xFileSize(timed->realFile(), size);
      };
      io.xLock = [](sqlite3_file* f, int level) {
        File* timed = file(f);
        Timed t(bucket(timed->kind));
        return timed->realFile()->pMethods->xLock(timed->realFile(), level);
      };
      io.xUnlock = [](sqlite3_file* f, int level) {
        File* timed = file(f);
        Timed t(bucket(timed->kind));
        return timed->realFile()->pMethods->xUnlock(timed->realFile(), level);
      };
      io.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        File* timed = file(f);
        Timed t(bucket(timed->kind));
        return timed->realFile()->pMethods->xCheckReservedLock(timed->realFile(), out);
      };
      io.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        File* timed = file(f);
        return timed->realFile()->pMethods->xFileControl(timed->realFile(), op, arg);
      };
      io.xSectorSize = [](sqlite3_file* f) {
        return file(f)->realFile()->pMethods->xSectorSize(file(f)->realFile());
      };
      io.xDeviceCharacteristics = [](sqlite3_file* f) {
        return file(f)->realFile()->pMethods->xDeviceCharacteristics(file(f)->realFile());
      };
      return io;
    }();
    return &m;
  }
};

}  // namespace benchsupport
