#pragma once
// The result screen's bus events.
#include "util/EventBase.h"

namespace Result {

// "[タイトルに戻る]".
class EventBackTitle : public EventBase {};
// Nothing raises it; handled without effect.
class EventRestart : public EventBase {};

}  // namespace Result
