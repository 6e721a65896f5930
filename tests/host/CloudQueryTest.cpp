/*
 * Checks how a JSON query filters, sorts and cuts a list of JSON documents. Small builders put the
 * query text together, run() passes it with a freshly parsed sample list to CloudQuery::run, and
 * names() shrinks the answer to a string of one-letter names, so an expected result such as "bhj"
 * shows both which documents came back and in what order. A refused query comes back from run() as
 * text that starts with "fails: ". Two tests also call CloudQuery::run directly, to compare the
 * exact answer text and to pass documents that are not an array.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "host/CloudQuery.h"

namespace {

using host::CloudQuery;

// Ten documents out of order, with gaps and mixed kinds, named by "n".
const char* const kDocuments = R"([
  {"n": "a", "order": 3, "name": "pear", "group": 1},
  {"n": "b", "order": 1, "name": "apple", "group": 2},
  {"n": "c", "order": 2, "name": "Zest", "group": 1},
  {"n": "d", "name": "fig", "group": 2},
  {"n": "e", "order": 2, "name": "kiwi", "group": 2},
  {"n": "f", "order": "10", "name": "lime", "group": "1"},
  {"n": "g", "order": null, "name": "plum", "group": null},
  {"n": "h", "order": 1.5, "name": "date", "group": 1},
  {"n": "i", "order": true, "name": "りんご", "group": 3},
  {"n": "j", "order": -4, "name": "", "group": 2}
])";

// The names ("n") of the answer, in order.
std::string names(const std::string& answer) {
  // The answer is parsed again rather than searched as text, so a malformed answer shows up as a
  // mismatch. Items need a text member "n", as the sample documents have, because rapidjson
  // asserts on a missing member.
  rapidjson::Document document;
  document.Parse(answer.c_str());
  if (document.HasParseError() || !document.IsArray()) return "not an array: " + answer;
  std::string out;
  for (const auto& item : document.GetArray()) out += item["n"].GetString();
  return out;
}

std::string run(const std::string& query) {
  rapidjson::Document documents;
  documents.Parse(kDocuments);
  std::string answer;
  std::string problem;
  // A failure becomes text as well, so one string comparison in the tables covers both outcomes.
  if (!CloudQuery::run(query, documents, answer, problem)) return "fails: " + problem;
  return names(answer);
}

// Both lists are spliced in as the inside of a JSON array: the caller joins several entries with
// commas, and an empty string gives []. The default limit of -1 cuts nothing.
std::string where(const std::string& conditions, const std::string& order = "", int limit = -1) {
  return R"({"whereList":[)" + conditions + R"(],"orderList":[)" + order + R"(],"limit":)" + std::to_string(limit) +
         "}";
}

// valueType 0 compares as a number. whereType picks the comparison: 0 is ==, 1 is !=, 2 is <, 3 is
// <=, 4 is > and 5 is >=.
std::string byNumber(const char* key, int value, int whereType) {
  return std::string(R"({"key":")") + key + R"(","valueNum":)" + std::to_string(value) +
         R"(,"valueStr":"","valueType":0,"whereType":)" + std::to_string(whereType) + "}";
}

// valueType 1 compares as text, byte by byte. The value goes into the JSON unescaped, so it must
// not hold a quote or a backslash.
std::string byText(const char* key, const char* value, int whereType) {
  return std::string(R"({"key":")") + key + R"(","valueNum":0,"valueStr":")" + value +
         R"(","valueType":1,"whereType":)" + std::to_string(whereType) + "}";
}

// orderType 0 sorts ascending and 1 descending. With several keys, the earlier one decides and the
// later ones only break ties.
std::string sortKey(const char* key, int orderType) {
  return std::string(R"({"key":")") + key + R"(","orderType":)" + std::to_string(orderType) + "}";
}

// A number condition looks at number fields only, apart from !=. For order < 2 that keeps b (1), h
// (1.5) and j (-4), while f ("10"), i (true), g (null) and d (no such key) drop out.
TEST(CloudQuery, WhereListKeepsTheDocumentsMeetingEveryCondition) {
  struct Case {
    const char* what;
    std::string query;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no conditions keep all in file order", where(""), "abcdefghij"},
      {"number ==", where(byNumber("group", 1, 0)), "ach"},
      {"number != also meets other kinds but not null", where(byNumber("group", 1, 1)), "bdefij"},
      {"number <", where(byNumber("order", 2, 2)), "bhj"},
      {"number <=", where(byNumber("order", 2, 3)), "bcehj"},
      {"number >", where(byNumber("order", 2, 4)), "a"},
      {"number >=", where(byNumber("order", 2, 5)), "ace"},
      {"text == is exact", where(byText("name", "zest", 0)), ""},
      {"text ==", where(byText("name", "Zest", 0)), "c"},
      {"text == with a non-ASCII value", where(byText("name", "りんご", 0)), "i"},
      {"text < by bytes (capitals first)", where(byText("name", "apple", 2)), "cj"},
      {"text >= by bytes", where(byText("name", "p", 5)), "agi"},
      {"text against a number field never matches", where(byText("group", "1", 0)), "f"},
      {"missing key never matches, not even !=", where(byNumber("absent", 0, 1)), ""},
      {"two conditions", where(byNumber("group", 2, 0) + "," + byText("name", "g", 2)), "bdj"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.query), c.expected) << c.what;
}

// Descending order turns the keys around but not the ties: c and e both have order 2 and come out
// as c, then e, in either direction. A limit of 0 keeps everything, just as -1 does.
TEST(CloudQuery, OrderListSortsAndLimitCuts) {
  struct Case {
    const char* what;
    std::string query;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // null < booleans < numbers < texts; "d" lacks the key and is left out; b and e tie with others.
      {"ascending over mixed kinds", where("", sortKey("order", 0)), "gijbhceaf"},
      {"descending", where("", sortKey("order", 1)), "facehbjig"},
      {"ties keep the file order", where("", sortKey("group", 0)), "gachbdejif"},
      {"second key breaks ties", where("", sortKey("group", 0) + "," + sortKey("name", 1)), "gahcedbjif"},
      {"texts by bytes", where("", sortKey("name", 0)), "jcbhdefagi"},
      {"limit after sorting", where("", sortKey("order", 0), 3), "gij"},
      {"limit larger than the answer", where(byNumber("group", 1, 0), "", 10), "ach"},
      {"limit 0 keeps all", where(byNumber("group", 1, 0), "", 0), "ach"},
      {"where, order and limit together", where(byNumber("group", 2, 0), sortKey("order", 1), 2), "eb"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.query), c.expected) << c.what;
}

// The value 100 must come last. Sorted as text, "100" would land between "10" and "20". The whole
// answer is compared, which also fixes the member order and the compact form without spaces.
TEST(CloudQuery, TheReadersQueryAnswersInOrderKeyOrder) {
  rapidjson::Document documents;
  documents.Parse(R"([{"id":"3","disp_order":30},{"id":"1","disp_order":10},{"id":"10","disp_order":100},
                      {"id":"2","disp_order":20}])");
  std::string answer;
  std::string problem;
  ASSERT_TRUE(CloudQuery::run(R"({"whereList":[],"orderList":[{"key":"disp_order","orderType":0}],"limit":-1})",
                              documents, answer, problem));
  EXPECT_EQ(answer, R"([{"id":"1","disp_order":10},{"id":"2","disp_order":20},{"id":"3","disp_order":30},)"
                    R"({"id":"10","disp_order":100}])");
}

// Apart from the texts that are no JSON object at all, each query has one wrong part: a list or
// limit of the wrong kind, a code just past its range, a key that is not text, or a sort entry
// that is not an object.
TEST(CloudQuery, TextsThatAreNotQueriesFail) {
  const std::vector<std::string> queries = {
      "",
      "not json",
      "[]",
      R"({"whereList":{},"orderList":[],"limit":-1})",
      R"({"whereList":[],"orderList":[],"limit":"10"})",
      where(R"({"key":"order","valueNum":1,"valueStr":"","valueType":2,"whereType":0})"),
      where(R"({"key":"order","valueNum":1,"valueStr":"","valueType":0,"whereType":6})"),
      where(R"({"key":1,"valueNum":1,"valueStr":"","valueType":0,"whereType":0})"),
      where("", R"({"key":"order","orderType":2})"),
      where("", R"("order")"),
  };
  // "fails:" is six characters long, so the wording of the problem after it is free to change.
  for (const std::string& query : queries) EXPECT_EQ(run(query).substr(0, 6), "fails:") << query;

  // The query is valid here, so the refusal can only come from the documents being an object
  // instead of an array.
  rapidjson::Document notAnArray;
  notAnArray.Parse(R"({"a":1})");
  std::string answer;
  std::string problem;
  EXPECT_FALSE(CloudQuery::run(where(""), notAnArray, answer, problem));
}

}  // namespace
