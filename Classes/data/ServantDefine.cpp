/*
 * Turns the texts of the servant documents into enum values by a linear search of two constant
 * tables. The first exact, case-sensitive match wins, and a text without an entry gets the
 * fallback.
 */
#include "data/ServantDefine.h"

#include <utility>

namespace {

// Matched by text, not by position, so the order here is free. OTHER needs no entry, being the
// fallback; CORNER has the value 8, after it.
const std::pair<const char*, ServantDefine::eSERVANT_TYPE> kTypes[] = {
    {"cat", ServantDefine::CAT},     {"rabbit", ServantDefine::RABBIT}, {"bear", ServantDefine::BEAR},
    {"kembo", ServantDefine::KEMBO}, {"tibbo", ServantDefine::TIBBO},   {"bird", ServantDefine::BIRD},
    {"dizor", ServantDefine::DIZOR}, {"corner", ServantDefine::CORNER},
};

const std::pair<const char*, ServantDefine::eSERVANT_MOTION_OPEN_TYPE> kOpenTypes[] = {
    {"friendly_up", ServantDefine::OPEN_FRIENDLY_UP},
    {"badge", ServantDefine::OPEN_BADGE},
    {"before_motion_count", ServantDefine::OPEN_BEFORE_MOTION_COUNT},
    {"trade", ServantDefine::OPEN_TRADE},
    {"event", ServantDefine::OPEN_EVENT},
};

}  // namespace

ServantDefine::eSERVANT_TYPE ServantDefine::convertServantType(const std::string& text) {
  for (const auto& entry : kTypes) {
    if (text == entry.first) return entry.second;
  }
  return OTHER;
}

ServantDefine::eSERVANT_MOTION_OPEN_TYPE ServantDefine::convertServantMotionOpenType(const std::string& text) {
  for (const auto& entry : kOpenTypes) {
    if (text == entry.first) return entry.second;
  }
  return OPEN_NONE;
}
