#pragma once
// Builds and upgrades the local database from the SQL scripts among the assets.
//
// "init/version.txt" lists the data versions, oldest first, separated by ";" (line breaks removed, empty
// entries skipped). A version's scripts are "init/<version>/ddl_0.sql", ddl_1... then dml_0, dml_1..., each
// run as one script with its line breaks removed. Each version runs in one transaction; its settings flag
// "IsInitVersion_<version>" is set only once that transaction has committed, so a version whose commit
// fails, or one of whose statements fails, stays unapplied and is tried again on the next start. The flags
// are trusted only for a database that reads (check repairs one that does not).
//
// The title runs the build on a detached thread with callbacks that post to the main thread:
//
//   std::thread([] {
//     title::AppDataMaker::make([](int steps) { post(announce(steps)); }, [] { post(step()); },
//                               [](const title::AppDataMaker::Failure& f) { post(showErrorWithRetry(f)); });
//   }).detach();
//
// It announces one step per version to apply plus one and reports as many; after a failure it reports no
// more steps, only the failure (a retry runs make again and applies what is still missing). Nothing is
// thrown out of the build.
//
// "init/version_post.txt" lists the post-release versions, applied by makePost on the main thread once the
// master data are loaded; "9.0.0" carries a fix computed in code, run in the version's transaction.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "data/HouseActive.h"

namespace title {

class AppDataMaker {
 public:
  // Why a build stopped.
  struct Failure {
    std::string version;  // the version being applied; empty when the build failed outside one
    std::string reason;
  };

  using MaximumCallback = std::function<void(int steps)>;
  using TickCallback = std::function<void()>;
  using FailureCallback = std::function<void(const Failure& failure)>;

  static constexpr const char* VERSION_LIST = "init/version.txt";
  static constexpr const char* POST_VERSION_LIST = "init/version_post.txt";
  static constexpr const char* FIRST_VERSION = "1.0.0";
  static constexpr const char* FAVORITE_VERSION = "1.0.2";
  static constexpr const char* SERVANT_FIX_VERSION = "9.0.0";

  // Whether the newest version is applied (an empty list has nothing to apply), after repairDatabase.
  static bool check();
  // Makes sure the flags describe a database that reads: when the file does not open with the key, is
  // damaged, or lacks a table that an applied version made (or is gone while versions are applied), it is
  // logged as an error, moved aside (never deleted) and every version flag is cleared, so that the build
  // makes a new one. False when it did that.
  static bool repairDatabase();
  // The tables that the ddl scripts of these versions create.
  static std::vector<std::string> tablesOf(const std::vector<std::string>& versions);

  // Applies every version not yet applied, then the first-run values of those applied. True when all were
  // applied; false after a failure, which goes to `failed` instead of being thrown.
  static bool make(const MaximumCallback& maximum, const TickCallback& tick, const FailureCallback& failed = nullptr);
  // Applies one version: its scripts in one transaction, then its flag. Throws the int 1 when a statement
  // of its scripts fails or the transaction cannot begin or commit (it is rolled back then, and the flag
  // stays unset).
  static void make(const std::string& version);
  // First-run values for the versions just applied: with "1.0.0" the volumes, full stamina, the room
  // snapshot row and the three active slots, and the fixed start time; with "1.0.2" one favourite servant.
  // Throws 1 when the rows cannot be written (rolled back; makeMissing writes them on a later start).
  static void makeLast(const std::vector<std::string>& built);
  // The first-run values of the versions applied so far that are not there (rows by key, settings by
  // presence): a start killed after "1.0.0" committed left them out. Runs at every start; throws 1 when
  // the rows cannot be written.
  static void makeMissing();

  // Applies the post-release versions not yet applied, each with its scripts and its fix in one
  // transaction, then calls the callback. A failure is rolled back and logged, ends the step there and is
  // tried again on the next start; the callback runs either way.
  static void makePost(const std::function<void()>& callback);
  // The code-side fix of one post-release version in a transaction of its own (none but "9.0.0" has one).
  // Throws -1 for a goods without a master record and 1 when the transaction cannot begin or commit.
  static void makePost(const std::string& version);

  // The non-empty entries of a version list asset, in file order.
  static std::vector<std::string> readVersionList(const std::string& asset);
  // 1975-02-01 01:01:00 local time: the finish time of every active slot on the first run.
  static std::tm getStartTime();

 private:
  // The scripts of one version on the calling thread's connection; throws 1 at the first one whose
  // statements do not all run.
  static void runScripts(const std::string& version);
  static std::string scriptAsset(const std::string& version, const char* kind, int n);
  // The room snapshot row and the given active slots, on the calling thread's transaction; throws 1
  // when one is not written.
  static void insertFirstRows(bool snapshotRow, const std::vector<HouseActiveType>& slots);
  // Whether a "select count(*)" finds a row.
  static bool rowExists(const std::string& countSql);
  // The fix of one post-release version on the calling thread's connection.
  static void applyFix(const std::string& version);
};

}  // namespace title
