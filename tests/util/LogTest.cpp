/*
 * Follows log calls from the shared Log instance through its filter and sink to either a capture
 * or the engine's log. With no sink attached, nothing is written. A sink gets the level, source
 * position and finished text, and the bit filter applies to filter calls but not to print. Sink
 * and filter live in the singleton, so the fixture resets it around each test to stop one test's
 * settings from reaching the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/LogCapture.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Singleton<Log>::reset(); }
  void TearDown() override { Singleton<Log>::reset(); }
  Log* log() { return Singleton<Log>::getInstance(); }
};

TEST_F(LogTest, ShippedConfigurationWritesNothing) {
  std::vector<std::string> engineLines;
  // The lambda refers to a local vector, so the previous engine sink must be put back before the
  // function returns; otherwise a later engine line would write to a dead object.
  engine::LogSink previous = engine::setLogSink([&](const std::string& line) { engineLines.push_back(line); });
  EXPECT_EQ(log()->getSink(), nullptr);
  log()->print("a.cpp", 1, "x %d", 1);
  log()->warning("a.cpp", 2, "y");
  log()->error("a.cpp", 3, "z");
  log()->filter(1, "a.cpp", 4, "w");
  engine::setLogSink(previous);
  EXPECT_TRUE(engineLines.empty());
}

TEST_F(LogTest, SinkReceivesLevelSourceAndFormattedText) {
  LogCapture capture;
  log()->print("Classes/a", 10, "%s=%d", "n", 3);
  log()->warning("Classes/b", 20, "careful");
  // Width 5 with zero padding and one decimal: 2.25 is exact in binary, the tie rounds to the even
  // digit 2.2, and two zeros fill it up to "002.2".
  log()->error("Classes/c", 30, "%05.1f", 2.25);
  auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, Log::Level::Print);
  EXPECT_EQ(lines[0].file, "Classes/a");
  EXPECT_EQ(lines[0].line, 10);
  EXPECT_EQ(lines[0].text, "n=3");
  EXPECT_EQ(lines[1].level, Log::Level::Warning);
  EXPECT_EQ(lines[2].level, Log::Level::Error);
  EXPECT_EQ(lines[2].text, "002.2");
}

TEST_F(LogTest, FilterWritesOnlyWhenTheMaskSharesABit) {
  LogCapture capture;
  EXPECT_EQ(log()->getFilter(), ~0ULL);  // everything passes at start
  // The mask goes from 0110 to 1110 after the add, to 1100 after the remove and to 0 after the
  // clear. A line passes when its own mask ANDed with that is not zero, so 0010 passes at first
  // and is dropped later.
  log()->setFilter(0b0110);
  log()->filter(0b0001, "f", 1, "dropped");
  log()->filter(0b0010, "f", 2, "kept");
  log()->addFilter(0b1000);
  log()->filter(0b1000, "f", 3, "kept after add");
  log()->removeFilter(0b0010);
  log()->filter(0b0010, "f", 4, "dropped after remove");
  log()->filter(0b0100, "f", 5, "still kept");
  log()->clearFilter();
  log()->filter(~0ULL, "f", 6, "dropped after clear");
  log()->print("f", 7, "print ignores the filter");
  std::vector<std::string> texts;
  for (const auto& line : capture.lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"kept", "kept after add", "still kept", "print ignores the filter"}));
  // The sink is given the mask of the call, 0010, and not the filter's 0110.
  EXPECT_EQ(capture.lines()[0].mask, 0b0010u);
}

TEST_F(LogTest, EngineSinkForwardsToTheEngineLog) {
  std::vector<std::string> engineLines;
  engine::LogSink previous = engine::setLogSink([&](const std::string& line) { engineLines.push_back(line); });
  // Joins the pieces into one line as level, file:line and text, separated by spaces.
  log()->setSink(std::make_shared<Log::EngineSink>());
  log()->error("Classes/util/Process", 79, "type %d", 4);
  engine::setLogSink(previous);
  ASSERT_EQ(engineLines.size(), 1u);
  EXPECT_EQ(engineLines[0], "error Classes/util/Process:79 type 4");
}

TEST_F(LogTest, SetSinkReturnsThePreviousOneAndEmptyDetaches) {
  auto first = std::make_shared<Log::EngineSink>();
  // The old sink comes back to the caller, which can restore it later; null means none was
  // attached.
  EXPECT_EQ(log()->setSink(first), nullptr);
  EXPECT_EQ(log()->setSink(nullptr), first);
  EXPECT_EQ(log()->getSink(), nullptr);
}

}  // namespace
