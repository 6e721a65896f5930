/*
 * Turns an enum value, with or without a sub-key, into a text key and passes the typed read or
 * write on to the engine's store. Nothing is cached here, so each read asks the store again. Longs
 * take a detour through text: setLong writes decimal digits and getLong parses them back.
 */
#include "platform/UserDefaultManager.h"

#include <cstdlib>
#include <limits>

#include "engine/files/UserDefault.h"

namespace {

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

}  // namespace

UserDefaultManager& UserDefaultManager::getInstance() {
  // Built on first use; the language makes that first use safe even when two threads arrive
  // together.
  static UserDefaultManager instance;
  return instance;
}

// The number itself is what gets saved, so renumbering an enum entry loses sight of values players
// already have, while renaming it changes nothing.
std::string UserDefaultManager::makeKey(eTYPE key) { return std::to_string(static_cast<int>(key)); }

// The underscore keeps keys apart: without it, key 1 with sub-key "00" would read the same entry
// as key 100.
std::string UserDefaultManager::makeKey(eTYPE key, const std::string& sub) { return makeKey(key) + "_" + sub; }

int UserDefaultManager::getInt(eTYPE key) { return store().getInt(makeKey(key)); }
int UserDefaultManager::getInt(eTYPE key, int defaultValue) { return store().getInt(makeKey(key), defaultValue); }
int UserDefaultManager::getInt(eTYPE key, const std::string& sub) { return store().getInt(makeKey(key, sub)); }
int UserDefaultManager::getInt(eTYPE key, const std::string& sub, int defaultValue) {
  return store().getInt(makeKey(key, sub), defaultValue);
}
void UserDefaultManager::setInt(eTYPE key, int value) { store().setInt(makeKey(key), value); }
void UserDefaultManager::setInt(eTYPE key, const std::string& sub, int value) {
  store().setInt(makeKey(key, sub), value);
}

std::int32_t UserDefaultManager::getLong(eTYPE key) { return parseLong(store().getString(makeKey(key))); }
std::int32_t UserDefaultManager::getLong(eTYPE key, std::int32_t defaultValue) {
  // The default travels as text too and is parsed back unchanged: -1 becomes "-1" and then -1
  // again.
  return parseLong(store().getString(makeKey(key), std::to_string(defaultValue)));
}
void UserDefaultManager::setLong(eTYPE key, std::int32_t value) {
  store().setString(makeKey(key), std::to_string(value));
}

std::string UserDefaultManager::getString(eTYPE key) { return store().getString(makeKey(key)); }
std::string UserDefaultManager::getString(eTYPE key, const std::string& defaultValue) {
  return store().getString(makeKey(key), defaultValue);
}
void UserDefaultManager::setString(eTYPE key, const std::string& value) { store().setString(makeKey(key), value); }

float UserDefaultManager::getFloat(eTYPE key) { return store().getFloat(makeKey(key)); }
float UserDefaultManager::getFloat(eTYPE key, float defaultValue) {
  return store().getFloat(makeKey(key), defaultValue);
}
void UserDefaultManager::setFloat(eTYPE key, float value) { store().setFloat(makeKey(key), value); }

bool UserDefaultManager::getBool(eTYPE key) { return store().getBool(makeKey(key)); }
bool UserDefaultManager::getBool(eTYPE key, bool defaultValue) { return store().getBool(makeKey(key), defaultValue); }
bool UserDefaultManager::getBool(eTYPE key, const std::string& sub) { return store().getBool(makeKey(key, sub)); }
void UserDefaultManager::setBool(eTYPE key, bool value) { store().setBool(makeKey(key), value); }
void UserDefaultManager::setBool(eTYPE key, const std::string& sub, bool value) {
  store().setBool(makeKey(key, sub), value);
}

bool UserDefaultManager::getIsInitVersion(const std::string& version) {
  return store().getBool(kInitVersionPrefix + version, false);
}
void UserDefaultManager::setIsInitVersion(const std::string& version) {
  store().setBool(kInitVersionPrefix + version, true);
}
void UserDefaultManager::clearIsInitVersion(const std::string& version) {
  // Removes the key instead of storing false; the next read then falls back to the false default
  // of getIsInitVersion.
  store().deleteKey(kInitVersionPrefix + version);
}

// Tells a stored 0 or false from a key that was never written, which the plain getters cannot.
// Entries with a sub-key are not looked at.
bool UserDefaultManager::has(eTYPE key) { return store().hasKey(makeKey(key)); }

int UserDefaultManager::getBonusAdTime() { return store().getInt(kBonusAdTimeKey, 0); }
void UserDefaultManager::setBonusAdTime(int seconds) { store().setInt(kBonusAdTimeKey, seconds); }

std::int32_t UserDefaultManager::parseLong(const std::string& text) {
  // Parsed in a wider type so the limits can be tested before narrowing: "3000000000" becomes
  // 2147483647. Digits beyond even that type are held at its ends by strtoll and then clamped
  // here. Text after the number is ignored, so "12abc" reads 12.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}
