/*
 * Converts between property-list XML and Value trees by means of tinyxml2. Parsing checks the
 * outer frame in parsePropertyList(), then a Reader descends through the elements; the first
 * failure sets its error text and travels up as false. Writing goes through plistDocument(), which
 * puts the header and root element around what a recursive writer prints. Ordered maps have their
 * own writer, which hands plain entries to writeValue().
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <cstring>

#include "engine/files/NumberText.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Accepts null, which GetText() returns for an element without text; the result is then empty, and
// the number parser rejects it.
std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  const char* spaces = " \t\r\n";
  size_t begin = s.find_first_not_of(spaces);
  if (begin == std::string::npos) return std::string();
  size_t end = s.find_last_not_of(spaces);
  // For " 42\n" begin is 1 and end is 2, so two characters are taken: "42".
  return s.substr(begin, end - begin + 1);
}

class Reader {
 public:
  // Handles one element and, through readDict() and readArray(), all below it. out is assigned
  // just on success.
  bool read(const XMLElement* element, Value& out) {
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) return readDict(element, out);
    if (std::strcmp(name, "array") == 0) return readArray(element, out);
    if (std::strcmp(name, "string") == 0) {
      // Not trimmed, unlike the numbers: spaces in a string belong to its value. An empty element
      // gives an empty string.
      out = Value(std::string(element->GetText() ? element->GetText() : ""));
      return true;
    }
    if (std::strcmp(name, "integer") == 0) {
      int64_t i = 0;
      // The whole trimmed text must be the number: "+7" gives 7, while "12px", "1.5" or a value
      // beyond 64 bits fails the entire parse.
      if (!parseNumberText(trimmed(element->GetText()), i)) return fail("bad integer at line", element);
      out = Value(i);
      return true;
    }
    if (std::strcmp(name, "real") == 0) {
      double d = 0;
      if (!parseNumberText(trimmed(element->GetText()), d)) return fail("bad real at line", element);
      out = Value(d);
      return true;
    }
    if (std::strcmp(name, "true") == 0) {
      out = Value(true);
      return true;
    }
    if (std::strcmp(name, "false") == 0) {
      out = Value(false);
      return true;
    }
    return fail("unknown element <" + std::string(name) + "> at line", element);
  }

  std::string error;

 private:
  bool readDict(const XMLElement* element, Value& out) {
    ValueMap map;
    // Each round uses two siblings, a key and its value: the body ends by moving key onto the
    // value, and the loop step then goes on to the next key.
    for (const XMLElement* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
      if (std::strcmp(key->Name(), "key") != 0) return fail("expected <key> at line", key);
      const XMLElement* valueElement = key->NextSiblingElement();
      if (!valueElement) return fail("key without a value at line", key);
      Value value;
      if (!read(valueElement, value)) return false;
      // A repeated key overwrites the earlier value, so the last one in the file counts.
      map[key->GetText() ? key->GetText() : ""] = std::move(value);
      key = valueElement;
    }
    out = Value(std::move(map));
    return true;
  }

  bool readArray(const XMLElement* element, Value& out) {
    ValueVector vector;
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
      Value value;
      if (!read(child, value)) return false;
      vector.push_back(std::move(value));
    }
    out = Value(std::move(vector));
    return true;
  }

  bool fail(const std::string& what, const XMLElement* where) {
    error = what + " " + std::to_string(where->GetLineNum());
    return false;
  }
};

void writeValue(tinyxml2::XMLPrinter& printer, const Value& value) {
  switch (value.getType()) {
    case Value::Type::BOOLEAN:
      // A boolean is carried by the element's name alone, with no text inside.
      printer.OpenElement(value.asBool() ? "true" : "false");
      printer.CloseElement();
      return;
    case Value::Type::INTEGER:
      printer.OpenElement("integer");
      printer.PushText(value.asString().c_str());
      printer.CloseElement();
      return;
    case Value::Type::DOUBLE:
      printer.OpenElement("real");
      printer.PushText(value.asString().c_str());
      printer.CloseElement();
      return;
    case Value::Type::VECTOR:
      printer.OpenElement("array");
      for (const Value& item : value.asValueVector()) writeValue(printer, item);
      printer.CloseElement();
      return;
    case Value::Type::MAP:
      printer.OpenElement("dict");
      for (const auto& entry : value.asValueMap()) {
        printer.OpenElement("key");
        printer.PushText(entry.first.c_str());
        printer.CloseElement();
        writeValue(printer, entry.second);
      }
      printer.CloseElement();
      return;
    case Value::Type::STRING:
    // NONE has no element of its own and shares the string form, so it does not come back as NONE
    // when the file is read.
    case Value::Type::NONE:
      printer.OpenElement("string");
      printer.PushText(value.asString().c_str());
      printer.CloseElement();
      return;
  }
}

void writeOrdered(tinyxml2::XMLPrinter& printer, const OrderedValueMap& map) {
  printer.OpenElement("dict");
  for (const OrderedValueMap::Entry& entry : map.entries()) {
    printer.OpenElement("key");
    printer.PushText(entry.key.c_str());
    printer.CloseElement();
    if (entry.isMap) {
      writeOrdered(printer, entry.map);
    } else {
      writeValue(printer, entry.value);
    }
  }
  printer.CloseElement();
}

// body has to print exactly one value, because parsePropertyList() rejects a plist element holding
// none or several.
template <class Body>
std::string plistDocument(const Body& body) {
  tinyxml2::XMLPrinter printer;
  printer.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
  printer.PushUnknown(
      "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  printer.OpenElement("plist");
  printer.PushAttribute("version", "1.0");
  body(printer);
  printer.CloseElement();
  // CStrSize() counts the terminating null, which must not end up in the string; the test keeps a
  // size of 0 from wrapping round.
  return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

}  // namespace

bool parsePropertyList(const std::string& xml, Value& out, std::string* error) {
  // The first argument turns on entity decoding. Preserved whitespace keeps strings exact, which
  // is why numbers have to be trimmed separately.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  // Returns false for use in a return statement, and skips the text when the caller passed no
  // error pointer.
  auto setError = [&](const std::string& text) {
    if (error) *error = text;
    return false;
  };
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    return setError(document.ErrorStr() ? document.ErrorStr() : "malformed XML");
  }
  const XMLElement* root = document.RootElement();
  if (!root || std::strcmp(root->Name(), "plist") != 0) return setError("root element is not <plist>");
  const XMLElement* first = root->FirstChildElement();
  if (!first || first->NextSiblingElement()) return setError("<plist> must hold exactly one value");
  Reader reader;
  // Read into a local first, so the caller's value stays untouched when anything inside fails.
  Value value;
  if (!reader.read(first, value)) return setError(reader.error);
  out = std::move(value);
  return true;
}

std::string writePropertyList(const Value& root) {
  return plistDocument([&root](tinyxml2::XMLPrinter& printer) { writeValue(printer, root); });
}

std::string writePropertyList(const OrderedValueMap& root) {
  return plistDocument([&root](tinyxml2::XMLPrinter& printer) { writeOrdered(printer, root); });
}

}  // namespace engine
