#include "host/CloudStore.h"

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/CloudQuery.h"
#include "host/JavaHost.h"
#include "host/JavaString.h"
#include "host/JavaThread.h"
#include "platform/JniCallbacks.h"

namespace host {
namespace {

constexpr const char* kReadSignature = "(ILjava/lang/String;Ljava/lang/String;)V";

// Names become file names, so they may not climb out of the folder.
bool isPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

jclass mainActivity() { return engine::jni::classRef(kMainActivity); }

}  // namespace

CloudStore& CloudStore::getInstance() {
  static CloudStore instance;
  return instance;
}

std::string CloudStore::defaultFolder() { return WUMBLETON_SOURCE_DIR "/host/data/cloud/"; }

CloudStore::CloudStore() : settings_{defaultFolder(), Mode::ANSWER, true} {}

void CloudStore::install(JavaHost& host) {
  host.registerVoidMethod(kMainActivity, "getFirestoreDocData", kReadSignature, [this](const JavaArgs& args) {
    answerRead(args[0].asInt(), args[1].asString(), args[2].asString(), false);
  });
  host.registerVoidMethod(kMainActivity, "getFirestoreData", kReadSignature, [this](const JavaArgs& args) {
    answerRead(args[0].asInt(), args[1].asString(), args[2].asString(), true);
  });
  host.registerVoidMethod(kMainActivity, "useMedal", "(II)V",
                          [this](const JavaArgs& args) { answerMedal(args[0].asInt()); });
  host.registerVoidMethod(kMainActivity, "receiveUserReward", "(II)V",
                          [this](const JavaArgs& args) { answerReward(args[0].asInt()); });
}

void CloudStore::setFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.folder = withSlash(folder);
}

std::string CloudStore::getFolder() const { return settings().folder; }

void CloudStore::setMode(Mode mode) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.mode = mode;
}

CloudStore::Mode CloudStore::getMode() const { return settings().mode; }

void CloudStore::setRewardSucceeds(bool succeeds) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.rewardSucceeds = succeeds;
}

void CloudStore::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_ = Settings{defaultFolder(), Mode::ANSWER, true};
}

CloudStore::Settings CloudStore::settings() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_;
}

bool CloudStore::readDocument(const std::string& folder, const std::string& collection, const std::string& document,
                              std::string& answer, std::string& problem) {
  if (!isPlainName(collection) || !isPlainName(document)) {
    problem = "not a document name";
    return false;
  }
  if (!readFile(withSlash(folder) + collection + "/" + document + ".json", answer)) {
    problem = "no such document";
    return false;
  }
  return true;
}

bool CloudStore::runQuery(const std::string& folder, const std::string& collection, const std::string& queryJson,
                          std::string& answer, std::string& problem) {
  if (!isPlainName(collection)) {
    problem = "not a collection name";
    return false;
  }
  std::string text;
  rapidjson::Document documents;
  if (readFile(withSlash(folder) + collection + ".json", text)) {
    documents.Parse(text.c_str(), text.size());
    if (documents.HasParseError()) {
      problem = "the collection file is not JSON";
      return false;
    }
  } else {
    documents.SetArray();
  }
  return CloudQuery::run(queryJson, documents, answer, problem);
}

// The settings count as they are at the call; the file is read on the Java thread.
void CloudStore::answerRead(int requestNo, const std::string& collection, const std::string& documentOrQuery,
                            bool isQuery) {
  const Settings now = settings();
  if (now.mode == Mode::SILENT) return;
  JavaThread::getInstance().call([=](JNIEnv* env) {
    std::string answer;
    std::string problem;
    if (now.mode == Mode::GARBAGE) {
      answer = GARBAGE_ANSWER;
    } else if (!(isQuery ? runQuery(now.folder, collection, documentOrQuery, answer, problem)
                         : readDocument(now.folder, collection, documentOrQuery, answer, problem))) {
      engine::log("CloudStore: request %d (%s) not answered: %s", requestNo, collection.c_str(), problem.c_str());
      return;
    }
    JavaString text(env, answer);
    Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(env, mainActivity(), requestNo, text);
  });
}

void CloudStore::answerMedal(int requestNo) {
  if (settings().mode == Mode::SILENT) return;
  JavaThread::getInstance().call([requestNo](JNIEnv* env) {
    Java_jp_qorvix_wumbleton_MainActivity_firestoreUseMedal(env, mainActivity(), requestNo);
  });
}

void CloudStore::answerReward(int requestNo) {
  const Settings now = settings();
  if (now.mode == Mode::SILENT) return;
  JavaThread::getInstance().call([requestNo, ok = now.rewardSucceeds](JNIEnv* env) {
    if (ok) {
      Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserReward(env, mainActivity(), requestNo);
    } else {
      Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserRewardFail(env, mainActivity(), requestNo);
    }
  });
}

}  // namespace host
