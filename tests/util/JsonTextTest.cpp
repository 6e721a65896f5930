// JSON from outside is parsed without recursion and with a nesting limit.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "util/JsonText.h"

namespace {

// Puts equally many opening and closing brackets around the inner text: nested(2, "1") is "[[1]]".
std::string nested(int depth, const std::string& inner = "") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonText, DeepNestingIsAParseErrorNotAStackOverflow) {
  struct Case {
    const char* what;
    std::string text;
    bool parses;
  };
  const Case cases[] = {
      {"200,000 nested arrays", nested(200000), false},
      {"33,333 opening braces", std::string(200000 / 6, '{'), false},
      {"200,000 unclosed arrays", std::string(200000, '['), false},
      {"at the limit", nested(JsonText::kMaxDepth, "1"), true},
      {"one past the limit", nested(JsonText::kMaxDepth + 1, "1"), false},
      {"objects past the limit", [] {
         std::string text;
         for (int i = 0; i <= JsonText::kMaxDepth; ++i) text += "{\"a\":";
         return text + "1" + std::string(JsonText::kMaxDepth + 1, '}');
       }(), false},
  };
  for (const Case& c : cases) {
    rapidjson::Document document;
    std::string error;
    EXPECT_EQ(JsonText::parse(c.text, document, &error), c.parses) << c.what << ": " << error;
    // A refused text must leave a message and, in a document that held nothing before, still null.
    if (!c.parses) {
      EXPECT_FALSE(error.empty()) << c.what;
      EXPECT_TRUE(document.IsNull()) << c.what;
    }
  }
  rapidjson::Document document;
  std::string error;
  JsonText::parse(nested(200000), document, &error);
  // Depth has its own message naming the limit, so it can be told from an ordinary syntax error.
  EXPECT_EQ(error, "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels");
}

TEST(JsonText, ParsesWholeDocumentsAndNamesWhatIsWrong) {
  rapidjson::Document document;
  ASSERT_TRUE(JsonText::parse(R"([{"id":"1","qty":-2,"rate":0.5,"on":true,"none":null,"list":[1,2]}])", document));
  ASSERT_TRUE(document.IsArray());
  const rapidjson::Value& first = document[0];
  EXPECT_STREQ(first["id"].GetString(), "1");
  EXPECT_EQ(first["qty"].GetInt(), -2);
  EXPECT_DOUBLE_EQ(first["rate"].GetDouble(), 0.5);
  EXPECT_EQ(first["list"].Size(), 2u);

  // A document parsed before stays when the next text fails.
  std::string error;
  // The text is six bytes long and breaks off where a value should follow, so the reported offset
  // 6 is its very end. The array parsed earlier has to survive, which rules out parsing straight
  // into the caller's document.
  EXPECT_FALSE(JsonText::parse(R"({"id":)", document, &error));
  EXPECT_NE(error.find("at byte 6"), std::string::npos) << error;
  EXPECT_TRUE(document.IsArray());
  // A second value after a complete one is an error, not ignored trailing text.
  EXPECT_FALSE(JsonText::parse("[1] [2]", document, &error));
  EXPECT_FALSE(JsonText::parse("", document, &error));
  // The explicit length 7 keeps the zero byte inside the string; built from the bare literal, it
  // would end after "[1,".
  EXPECT_FALSE(JsonText::parse(std::string("[1,\0 2]", 7), document, &error));
}

}  // namespace
