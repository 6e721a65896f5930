#pragma once
// The simulated cloud document store behind the main activity's "getFirestoreDocData", "getFirestoreData",
// "useMedal" and "receiveUserReward". It serves a folder of JSON files (host/data/cloud/ by default; the
// README there has the layout) and answers each call on the host's Java thread through the library's
// exported callbacks, in the order the calls came:
//   - a document read answers the text of <collection>/<document>.json;
//   - a query answers the array of <collection>.json with the query applied (CloudQuery); a collection
//     without a file is empty;
//   - a medal use answers "firestoreUseMedal"; a user reward "firestoreReceiveUserReward", or
//     "firestoreReceiveUserRewardFail" when told to refuse.
// A read of a missing document, a collection file that is not an array or a query that is not one is
// never answered (with an engine log line), as the real store reports no read failures.
//
// Tests can make it stay silent (no answer at all) or answer every read with text that is not JSON.
#include <mutex>
#include <string>

namespace host {

class JavaHost;

class CloudStore {
 public:
  enum class Mode { ANSWER, SILENT, GARBAGE };

  static constexpr const char* GARBAGE_ANSWER = "<html><body>503 Service Unavailable</body></html>";

  static CloudStore& getInstance();
  // The sample data set of the source tree, ending with "/".
  static std::string defaultFolder();

  // Registers the four methods on the host (replacing their neutral answers).
  void install(JavaHost& host);

  void setFolder(const std::string& folder);
  std::string getFolder() const;
  void setMode(Mode mode);
  Mode getMode() const;
  void setRewardSucceeds(bool succeeds);
  // The default folder, answering, rewards granted.
  void reset();

  // What a read answers from `folder`; false when it goes unanswered (the reason in `problem`).
  static bool readDocument(const std::string& folder, const std::string& collection, const std::string& document,
                           std::string& answer, std::string& problem);
  static bool runQuery(const std::string& folder, const std::string& collection, const std::string& queryJson,
                       std::string& answer, std::string& problem);

 private:
  CloudStore();

  struct Settings {
    std::string folder;
    Mode mode;
    bool rewardSucceeds;
  };
  Settings settings() const;
  void answerRead(int requestNo, const std::string& collection, const std::string& documentOrQuery, bool isQuery);
  void answerMedal(int requestNo);
  void answerReward(int requestNo);

  mutable std::mutex mutex_;
  Settings settings_;
};

}  // namespace host
