/*
 * Keeps the settings in one in-memory map, which loading fills and each change writes back whole.
 * Reads lock the mutex, look the key up with find and convert the value, so a key stored as one
 * kind can be read as another. The setters go through set, which changes the map and saves under
 * the same lock. Loading tries the settings file, then the backup, then starts empty; saving first
 * turns the file in place into that backup.
 */
#include "engine/files/UserDefault.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace engine {

UserDefault& UserDefault::getInstance() {
  static UserDefault instance;
  return instance;
}

void UserDefault::reopen() {
  UserDefault& store = getInstance();
  std::lock_guard<std::mutex> lock(store.mutex_);
  store.load();
}

UserDefault::UserDefault() { load(); }

std::string UserDefault::getFilePath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return path_;
}

// The result tells whether the file could be read, `parsed` whether it held a dictionary. load
// needs both: a file that is there but does not parse is set aside, an absent one is not.
bool UserDefault::loadFile(const std::string& path, ValueMap& out, bool& parsed) const {
  parsed = false;
  std::string xml;
  if (!FileUtils::getInstance().readFile(path, xml)) return false;
  Value root;
  std::string error;
  // The type check must come before asValueMap: root is not const, so that call would turn a
  // string or list root into an empty map and pass it off as settings.
  if (parsePropertyList(xml, root, &error) && root.getType() == Value::Type::MAP) {
    out = root.asValueMap();
    parsed = true;
  } else {
    log("UserDefault: %s does not parse (%s)", path.c_str(), error.empty() ? "not a dictionary" : error.c_str());
  }
  return true;
}

void UserDefault::load() {
  path_ = FileUtils::getInstance().getWritablePath() + kFileName;
  values_.clear();
  const std::string backup = path_ + kBackupSuffix;
  // The link a save makes before it replaces the backup; one killed in between leaves it behind.
  const std::string linkName = backup + ".new";
  if (::unlink(linkName.c_str()) == 0) log("UserDefault: removed %s, left by an interrupted save", linkName.c_str());

  bool parsed = false;
  bool present = loadFile(path_, values_, parsed);
  if (parsed) return;
  if (present) {
    // Keep the unreadable file for inspection; the next write starts a fresh one.
    const std::string broken = path_ + kBrokenSuffix;
    // Moving the file away also protects the backup: the next save finds no settings file, gets
    // ENOENT from link and leaves the backup as it is.
    if (std::rename(path_.c_str(), broken.c_str()) == 0) {
      log("UserDefault: kept the unreadable settings aside as %s", broken.c_str());
    } else {
      log("UserDefault: cannot set %s aside: %s", path_.c_str(), std::strerror(errno));
    }
  }

  bool backupPresent = loadFile(backup, values_, parsed);
  if (parsed) {
    log("UserDefault: settings restored from %s", backup.c_str());
    return;
  }
  values_.clear();
  if (present || backupPresent) log("UserDefault: no readable settings; starting empty");
}

// The caller must hold mutex_, and may use the pointer only while it does, since a later deleteKey
// or load can destroy the value.
const Value* UserDefault::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

ValueMap UserDefault::getValues() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return values_;
}

bool UserDefault::hasKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return find(key) != nullptr;
}

bool UserDefault::getBool(const std::string& key) const { return getBool(key, false); }
bool UserDefault::getBool(const std::string& key, bool defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Value* v = find(key);
  return v ? v->asBool() : defaultValue;
}

int UserDefault::getInt(const std::string& key) const { return getInt(key, 0); }
int UserDefault::getInt(const std::string& key, int defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Value* v = find(key);
  return v ? v->asInt() : defaultValue;
}

float UserDefault::getFloat(const std::string& key) const { return getFloat(key, 0.0f); }
float UserDefault::getFloat(const std::string& key, float defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Value* v = find(key);
  return v ? v->asFloat() : defaultValue;
}

double UserDefault::getDouble(const std::string& key) const { return getDouble(key, 0.0); }
double UserDefault::getDouble(const std::string& key, double defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Value* v = find(key);
  return v ? v->asDouble() : defaultValue;
}

std::string UserDefault::getString(const std::string& key) const { return getString(key, std::string()); }
std::string UserDefault::getString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Value* v = find(key);
  return v ? v->asString() : defaultValue;
}

void UserDefault::setBool(const std::string& key, bool value) { set(key, Value(value)); }
void UserDefault::setInt(const std::string& key, int value) { set(key, Value(value)); }
void UserDefault::setFloat(const std::string& key, float value) { set(key, Value(value)); }
void UserDefault::setDouble(const std::string& key, double value) { set(key, Value(value)); }
void UserDefault::setString(const std::string& key, const std::string& value) { set(key, Value(value)); }

void UserDefault::deleteKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (values_.erase(key) > 0) save();
}

void UserDefault::set(const std::string& key, Value value) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[key] = std::move(value);
  save();
}

// Runs with mutex_ already held; the mutex is not recursive, so nothing here may call a public
// method that locks it, such as getFilePath.
void UserDefault::save() {
  FileUtils& files = FileUtils::getInstance();
  // Keeps the final slash: "/data/UserDefault.xml" gives "/data/". Without a slash, npos + 1 wraps
  // to 0 and the folder is empty.
  files.createDirectory(path_.substr(0, path_.rfind('/') + 1));
  // The file in place was good (it was loaded or written by us), so it becomes the backup. A hard link
  // keeps the settings file present at every moment.
  const std::string backup = path_ + kBackupSuffix;
  // A leftover under this name would make link fail with EEXIST and send the save down the rename
  // branch, so it is removed first.
  const std::string linkName = backup + ".new";
  ::unlink(linkName.c_str());
  if (::link(path_.c_str(), linkName.c_str()) == 0) {
    if (std::rename(linkName.c_str(), backup.c_str()) != 0) ::unlink(linkName.c_str());
  } else if (errno != ENOENT) {
    // Where a hard link cannot be made, the file itself is moved; until the write below finishes
    // only the backup exists, and load would restore from it. ENOENT means there is nothing to
    // back up.
    std::rename(path_.c_str(), backup.c_str());
  }
  if (!files.writeStringToFile(writePropertyList(Value(values_)), path_)) {
    log("UserDefault: the settings could not be written to %s", path_.c_str());
  }
}

}  // namespace engine
