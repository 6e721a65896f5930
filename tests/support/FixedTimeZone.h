#pragma once
// Pins the process time zone for a test and restores the previous one afterwards. The default is Japan's
// time (UTC+9, no daylight saving), written as a POSIX rule so it needs no zone database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class FixedTimeZone {
 public:
  explicit FixedTimeZone(const char* zone = "JST-9") {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~FixedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  FixedTimeZone(const FixedTimeZone&) = delete;
  FixedTimeZone& operator=(const FixedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Fixture base for tests that read local time.
class JapanTimeTest : public ::testing::Test {
 private:
  FixedTimeZone zone_;
};
