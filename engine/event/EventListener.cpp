/*
 * Supplies an empty default handler, for listeners that take no whole events.
 */
#include "engine/event/EventListener.h"

namespace engine {

void EventListener::onEvent(Event*) {}

}  // namespace engine
