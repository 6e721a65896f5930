/*
 * Parses JSON text into a RapidJSON document without recursion and with a cap on nesting. The
 * reader's events pass through DepthLimit, which forwards them to the document and ends the parse
 * by returning false once a container opens too deep. The result is built in a temporary document
 * and reaches the caller's only on success.
 */
#include "util/JsonText.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace {

// Hands every event on to the document, counting how deep the text is nested.
class DepthLimit {
 public:
  explicit DepthLimit(rapidjson::Document& document) : _document(document) {}

  bool Null() { return _document.Null(); }
  bool Bool(bool b) { return _document.Bool(b); }
  bool Int(int i) { return _document.Int(i); }
  bool Uint(unsigned u) { return _document.Uint(u); }
  bool Int64(int64_t i) { return _document.Int64(i); }
  bool Uint64(uint64_t u) { return _document.Uint64(u); }
  bool Double(double d) { return _document.Double(d); }
  bool RawNumber(const char* str, rapidjson::SizeType length, bool copy) {
    return _document.RawNumber(str, length, copy);
  }
  bool String(const char* str, rapidjson::SizeType length, bool copy) { return _document.String(str, length, copy); }
  bool Key(const char* str, rapidjson::SizeType length, bool copy) { return _document.Key(str, length, copy); }
  // enter runs first, so the document does not see the start of a refused container.
  bool StartObject() { return enter() && _document.StartObject(); }
  bool EndObject(rapidjson::SizeType members) {
    --_depth;
    return _document.EndObject(members);
  }
  bool StartArray() { return enter() && _document.StartArray(); }
  bool EndArray(rapidjson::SizeType elements) {
    --_depth;
    return _document.EndArray(elements);
  }

  // The reader reports such a stop only as a general termination, so this flag carries the real
  // reason to the error message.
  bool tooDeep() const { return _tooDeep; }

 private:
  // Counts containers open at once, not in total: "[[],[]]" peaks at 2. With a limit of 64, the
  // 65th level fails.
  bool enter() {
    if (++_depth <= JsonText::kMaxDepth) return true;
    _tooDeep = true;
    return false;
  }

  rapidjson::Document& _document;
  int _depth = 0;
  bool _tooDeep = false;
};

}  // namespace

bool JsonText::parse(const std::string& text, rapidjson::Document& document, std::string* error) {
  rapidjson::ParseResult result;
  bool tooDeep = false;
  auto generate = [&](rapidjson::Document& target) {
    DepthLimit limit(target);
    rapidjson::Reader reader;
    rapidjson::MemoryStream memory(text.data(), text.size());
    // This wrapper skips a UTF-8 byte order mark at the start of the text.
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
    result = reader.Parse<rapidjson::kParseIterativeFlag>(input, limit);
    tooDeep = limit.tooDeep();
    return !result.IsError();
  };
  rapidjson::Document parsed;
  // Populate takes the root value over only when the generator returns true.
  parsed.Populate(generate);
  if (result.IsError()) {
    if (error) {
      *error = tooDeep ? "nested deeper than " + std::to_string(kMaxDepth) + " levels"
                       : std::string(rapidjson::GetParseError_En(result.Code())) + " at byte " +
                             std::to_string(result.Offset());
    }
    return false;
  }
  // Swaps values together with their allocators, so nothing is copied; the caller's former content
  // is freed with the temporary.
  document.Swap(parsed);
  return true;
}
