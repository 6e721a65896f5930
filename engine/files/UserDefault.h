#pragma once
// The persistent key-value settings store: one property-list file in the writable folder, written through
// atomically on every set and safe to use from several threads.
#include <mutex>
#include <string>

#include "engine/files/Value.h"

namespace engine {

class UserDefault {
 public:
  // The store of the current writable folder, loaded on first use.
  static UserDefault& getInstance();
  // Drops what is in memory and loads the store again from the writable folder as it is now (tests point
  // the writable folder at a fresh temporary one and reopen).
  static void reopen();

  static constexpr const char* kFileName = "UserDefault.xml";
  static constexpr const char* kBackupSuffix = ".bak";
  static constexpr const char* kBrokenSuffix = ".broken";

  bool getBool(const std::string& key) const;
  bool getBool(const std::string& key, bool defaultValue) const;
  int getInt(const std::string& key) const;
  int getInt(const std::string& key, int defaultValue) const;
  float getFloat(const std::string& key) const;
  float getFloat(const std::string& key, float defaultValue) const;
  double getDouble(const std::string& key) const;
  double getDouble(const std::string& key, double defaultValue) const;
  std::string getString(const std::string& key) const;
  std::string getString(const std::string& key, const std::string& defaultValue) const;

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const;
  // A copy of every key and its value.
  ValueMap getValues() const;
  void deleteKey(const std::string& key);

  // The store's file (writable folder + kFileName).
  std::string getFilePath() const;

 private:
  UserDefault();
  void load();
  bool loadFile(const std::string& path, ValueMap& out, bool& parsed) const;
  const Value* find(const std::string& key) const;
  void set(const std::string& key, Value value);
  void save();

  mutable std::mutex mutex_;
  std::string path_;
  ValueMap values_;
};

}  // namespace engine
