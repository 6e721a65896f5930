#pragma once
// XML property lists: the file format of value maps (dict, array, string, integer, real, true, false).
#include <string>

#include "engine/files/OrderedValueMap.h"
#include "engine/files/Value.h"

namespace engine {

// Parses a property list document. Fails (and leaves `out` untouched) on malformed XML, a root other than
// one <plist> element holding one value, an unknown element, or a number that does not parse.
bool parsePropertyList(const std::string& xml, Value& out, std::string* error = nullptr);

// Writes a value as a property list document. A NONE value (which the format cannot hold) becomes an empty
// string.
std::string writePropertyList(const Value& root);
// The same for a dictionary whose keys are written in their own order.
std::string writePropertyList(const OrderedValueMap& root);

}  // namespace engine
