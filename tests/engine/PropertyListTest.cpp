/*
 * Tests the property list reader and writer together with the value types they carry. Values are
 * written to XML and parsed back for comparison, handwritten text checks what the reader
 * tolerates, and broken text checks that it fails without side effects. A sorted map and a map
 * that keeps insertion order share the same output format. The last tests cover conversions
 * between scalar kinds and the copying of nested containers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/files/OrderedValueMap.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

std::string plist(const std::string& body) { return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>"; }

TEST(PropertyList, NestedValuesRoundTripExactly) {
  ValueMap deep{{"level", Value(ValueMap{{"z", Value(false)}})}};
  // The entries are picked to break a careless round trip. 9007199254740993 is 2^53 + 1, which a
  // double cannot hold, so integers must not pass through floating point. The smallest denormal
  // and one third need enough digits on output. Markup characters, outer spaces, an empty string
  // and an empty key must all survive the XML.
  ValueMap map{
      {"text", Value("a < b & \"c\" 'd' > e")},
      {"unicode", Value("关闭应用程序。\n确定要离开我们吗？")},
      {"spaced", Value("  two spaces  ")},
      {"empty", Value("")},
      {"int", Value(-2147483647 - 1)},
      {"big", Value(int64_t{9007199254740993})},
      {"float", Value(0.1f)},
      {"double", Value(1.0 / 3.0)},
      {"tiny", Value(std::numeric_limits<double>::denorm_min())},
      {"yes", Value(true)},
      {"no", Value(false)},
      {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})})},
      {"nested", Value(deep)},
      {"", Value("empty key")},
  };
  Value parsed;
  std::string error;
  ASSERT_TRUE(engine::parsePropertyList(engine::writePropertyList(Value(map)), parsed, &error)) << error;
  EXPECT_EQ(parsed, Value(map));
  // Asking for a float must return the original 0.1f exactly, not a neighbour produced by rounding
  // through text.
  EXPECT_EQ(parsed.asValueMap().at("float").asFloat(), 0.1f);
}

TEST(PropertyList, AcceptsHandWrittenFilesWithWhitespaceAndSelfClosedElements) {
  // Blanks around a number, a leading plus sign and a self-closed string are accepted, and the
  // self-closed form gives an empty string.
  const std::string xml = plist(R"(
    <dict>
      <key>n</key>   <integer> 42 </integer>
      <key>r</key>   <real>+2.5</real>
      <key>s</key>   <string/>
      <key>b</key>   <true/>
    </dict>)");
  Value parsed;
  ASSERT_TRUE(engine::parsePropertyList(xml, parsed));
  const ValueMap expected{{"n", Value(42)}, {"r", Value(2.5)}, {"s", Value("")}, {"b", Value(true)}};
  EXPECT_EQ(parsed, Value(expected));
}

TEST(PropertyList, RejectsMalformedDocumentsWithoutTouchingTheOutput) {
  // A valid document serves as the source of the two truncated cases: one is cut in the middle,
  // the other loses just three characters, so its closing tag is incomplete.
  const std::string good = engine::writePropertyList(Value(ValueMap{{"key", Value("value")}}));
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"truncated at the end", good.substr(0, good.size() - 3)},
      {"not a plist", "<root><dict/></root>"},
      {"two values", plist("<dict/><dict/>")},
      {"no value", plist("")},
      {"key without value", plist("<dict><key>a</key></dict>")},
      {"value without key", plist("<dict><string>a</string></dict>")},
      {"bad integer", plist("<integer>12x</integer>")},
      {"empty integer", plist("<integer></integer>")},
      {"bad real", plist("<real>one</real>")},
      {"unknown element", plist("<dict><key>a</key><date>2020</date></dict>")},
      {"garbage", "\x01\x02 not xml"},
  };
  for (const auto& c : cases) {
    // Starts with a recognisable value so that a partial write before the failure would show.
    // Callers can thus keep a default in the output and ignore the result of a failed parse.
    Value out(std::string("untouched"));
    std::string error;
    EXPECT_FALSE(engine::parsePropertyList(c.second, out, &error)) << c.first;
    EXPECT_FALSE(error.empty()) << c.first;
    EXPECT_EQ(out, Value("untouched")) << c.first;
  }
}

// The keys of every <key> element, in document order.
std::vector<std::string> keysInOrder(const std::string& xml) {
  std::vector<std::string> keys;
  for (size_t at = xml.find("<key>"); at != std::string::npos; at = xml.find("<key>", at + 1)) {
    // Skips the five characters of the opening tag. The key is taken as raw text, so this helper
    // suits keys without escaped characters.
    const size_t begin = at + 5;
    keys.push_back(xml.substr(begin, xml.find("</key>", begin) - begin));
  }
  return keys;
}

TEST(PropertyListOrdered, KeysAreWrittenInTheOrderTheyWereFirstSet) {
  engine::OrderedValueMap root;
  // The returned reference is used again below, after more keys have been added to the root, so
  // nested maps must not move when the outer one grows.
  engine::OrderedValueMap& inner = root.setMap("zeta");
  inner.set("b", Value("1")).set("a", Value(2)).set("c", Value(ValueMap{{"y", Value(true)}, {"x", Value(false)}}));
  root.set("alpha", Value("first"));
  root.setMap("mid").set("only", Value(0.5));
  root.set("zeta2", Value("x"));
  inner.set("b", Value("replaced"));  // keeps its place
  root.set("alpha", Value("again"));

  const std::string xml = engine::writePropertyList(root);
  // The nested keys b, a and c keep the order in which they were set, although b is later
  // replaced. The plain map under c was given y before x but comes out sorted.
  EXPECT_EQ(keysInOrder(xml), (std::vector<std::string>{"zeta", "b", "a", "c", "x", "y", "alpha", "mid", "only",
                                                        "zeta2"}))
      << "a plain map inside stays sorted";
  Value parsed;
  std::string error;
  ASSERT_TRUE(engine::parsePropertyList(xml, parsed, &error)) << error;
  EXPECT_EQ(parsed, Value(root.toValueMap()));
  EXPECT_EQ(parsed.asValueMap().at("zeta").asValueMap().at("b"), Value("replaced"));
  EXPECT_EQ(parsed.asValueMap().at("alpha"), Value("again"));
  // Counts the top level alone: zeta, alpha, mid and zeta2. Replacing alpha added no second entry.
  EXPECT_EQ(root.size(), 4u);
}

TEST(PropertyListOrdered, AKeyChangesBetweenValueAndDictionaryInPlace) {
  engine::OrderedValueMap root;
  root.set("a", Value("text"));
  root.set("b", Value(1));
  // The key already holds text. Asking for a map discards that text but keeps the key's place, so
  // a is still written before b.
  root.setMap("a").set("inner", Value("v"));
  root.setMap("b");
  root.set("b", Value("back to text"));
  const ValueMap expected{{"a", Value(ValueMap{{"inner", Value("v")}})}, {"b", Value("back to text")}};
  EXPECT_EQ(root.toValueMap(), expected);
  EXPECT_EQ(keysInOrder(engine::writePropertyList(root)), (std::vector<std::string>{"a", "inner", "b"}));
  // Both kinds of map must give identical text when empty, so a reader cannot tell which one was
  // written.
  EXPECT_EQ(engine::writePropertyList(engine::OrderedValueMap()),
            engine::writePropertyList(Value(ValueMap{})))
      << "an empty dictionary is written like an empty map";
}

TEST(Value, ScalarConversions) {
  struct Case {
    Value value;
    bool b;
    int i;
    double d;
    std::string s;
  };
  // Fractions are cut towards zero, so -2.75 gives -2, and text is read as a number first, so
  // "3.9" gives 3. The word "false" and text that is no number count as false. 5000000000 does not
  // fit an int and is capped at the largest one instead of wrapping. Containers convert to false,
  // zero and empty text.
  const std::vector<Case> cases = {
      {Value(), false, 0, 0.0, ""},
      {Value(true), true, 1, 1.0, "true"},
      {Value(7), true, 7, 7.0, "7"},
      {Value(2.75), true, 2, 2.75, "2.75"},
      {Value(-2.75), true, -2, -2.75, "-2.75"},
      {Value("12"), true, 12, 12.0, "12"},
      {Value("3.9"), true, 3, 3.9, "3.9"},
      {Value("false"), false, 0, 0.0, "false"},
      {Value("abc"), false, 0, 0.0, "abc"},
      {Value(int64_t{5000000000}), true, std::numeric_limits<int>::max(), 5e9, "5000000000"},
      {Value(ValueMap{{"a", Value(1)}}), false, 0, 0.0, ""},
  };
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    EXPECT_EQ(c.value.asBool(), c.b) << n;
    EXPECT_EQ(c.value.asInt(), c.i) << n;
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d) << n;
    EXPECT_EQ(c.value.asString(), c.s) << n;
  }
}

TEST(Value, CopiesAreDeepAndMutableAccessorsReplaceOtherKinds) {
  Value original(ValueMap{{"list", Value(ValueVector{Value(1)})}});
  Value copy = original;
  // Changes a list two levels down in the copy. If the containers were shared, the original list
  // would grow to two entries as well.
  copy.asValueMap()["list"].asValueVector().push_back(Value(2));
  EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
  EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);

  Value scalar(5);
  // The accessor on a mutable value turns the number 5 into an empty map before the key is stored,
  // so the old content is lost.
  scalar.asValueMap()["k"] = Value("v");
  EXPECT_EQ(scalar.getType(), Value::Type::MAP);
  EXPECT_EQ(scalar.asValueMap().at("k"), Value("v"));
  const Value constScalar(5);
  // A constant value cannot change its kind, so asking for the wrong container gives an empty one
  // instead.
  EXPECT_TRUE(constScalar.asValueVector().empty());
}

}  // namespace
