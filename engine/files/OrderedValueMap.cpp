/*
 * Keeps entries in a list in the order their keys were first set, each holding a plain value or a
 * nested map as isMap tells. set() and setMap() find or append the entry through entryFor(), then
 * clear the half they do not use, so no old content lingers when a key changes kind.
 */
#include "engine/files/OrderedValueMap.h"

namespace engine {

OrderedValueMap::Entry& OrderedValueMap::entryFor(const std::string& key) {
  for (Entry& entry : entries_) {
    if (entry.key == key) return entry;
  }
  entries_.push_back(Entry{key, false, Value(), OrderedValueMap()});
  return entries_.back();
}

OrderedValueMap& OrderedValueMap::set(const std::string& key, Value value) {
  Entry& entry = entryFor(key);
  entry.isMap = false;
  entry.map = OrderedValueMap();
  entry.value = std::move(value);
  return *this;
}

OrderedValueMap& OrderedValueMap::setMap(const std::string& key) {
  Entry& entry = entryFor(key);
  entry.isMap = true;
  entry.value = Value();
  entry.map = OrderedValueMap();
  return entry.map;
}

ValueMap OrderedValueMap::toValueMap() const {
  ValueMap out;
  // Nested maps are converted recursively, since a ValueMap can hold them just as values.
  for (const Entry& entry : entries_) out[entry.key] = entry.isMap ? Value(entry.map.toValueMap()) : entry.value;
  return out;
}

}  // namespace engine
