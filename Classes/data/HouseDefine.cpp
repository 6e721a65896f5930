/*
 * Converts master texts to enum values through two tables, both searched by one template.
 */
#include "data/HouseDefine.h"

namespace {

// The position of a text is its enum value, so table and enum must keep the same order: tibbo at
// index 6 is MOTION_TIBBO. The same holds for kOpenTypes.
const char* const kMotionTypes[] = {"food",  "goods",           "tv",    "kembo_tap_default",   "kembo",
                                    "tibbo_tap_default", "tibbo", "kembo_tibbo_default", "kembo_tibbo"};
const char* const kOpenTypes[] = {"food", "goods", "tv", "first_tap", "friendly_up", "coin", "medal",
                                  "tibbo_liftup_to_kembo", "trade"};

// N is deduced from the array, so the loop bound follows the table when a text is added.
template <size_t N>
int indexOf(const char* const (&texts)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i) {
    if (text == texts[i]) return static_cast<int>(i);
  }
  throw -1;
}

}  // namespace

HouseDefine::eHOUSE_MOTION_TYPE HouseDefine::convertHouseMotionType(const std::string& text) {
  return static_cast<eHOUSE_MOTION_TYPE>(indexOf(kMotionTypes, text));
}

HouseDefine::eHOUSE_MOTION_OPEN_TYPE HouseDefine::convertHouseMotionOpenType(const std::string& text) {
  return static_cast<eHOUSE_MOTION_OPEN_TYPE>(indexOf(kOpenTypes, text));
}
