#pragma once
// Parsing of JSON that comes from outside the game (cloud answers, their cached copies, billing details).
// RapidJSON's default parser recurses once per nesting level, so a hostile or damaged text of deeply nested
// arrays would overflow the stack; this one runs iteratively and refuses texts nested deeper than any
// document the game reads.
#include <string>

#include <rapidjson/document.h>

class JsonText {
 public:
  static constexpr int kMaxDepth = 64;

  // Parses the whole text into `document`. False when it is not JSON or nests deeper than kMaxDepth, with
  // the reason in `error` when given (the document is then left as it was).
  static bool parse(const std::string& text, rapidjson::Document& document, std::string* error = nullptr);
};
