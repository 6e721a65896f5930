#pragma once
// A dictionary for files whose key order matters: keys are written in the order in which they were first
// set. Nested dictionaries of the same kind keep their order too; a plain ValueMap held as a value is
// written as usual, sorted.
#include <list>
#include <string>

#include "engine/files/Value.h"

namespace engine {

class OrderedValueMap {
 public:
  struct Entry;

  // Sets the value of the key; a key already present keeps its place.
  OrderedValueMap& set(const std::string& key, Value value);
  // A new, empty ordered dictionary under the key (replacing what the key held), to be filled in place;
  // the reference stays valid while the key holds it.
  OrderedValueMap& setMap(const std::string& key);

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const std::list<Entry>& entries() const { return entries_; }
  // The same content as a sorted map, as a property-list reader gives it back.
  ValueMap toValueMap() const;

 private:
  Entry& entryFor(const std::string& key);

  std::list<Entry> entries_;  // a list, so adding a key moves no nested dictionary
};

struct OrderedValueMap::Entry {
  std::string key;
  bool isMap = false;
  Value value;          // when not a map
  OrderedValueMap map;  // when a map
};

}  // namespace engine
