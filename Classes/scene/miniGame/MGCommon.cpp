/*
 * Defines the shared instance pointer and supplies ScreenCommon with a plain ScreenServices.
 */
#include "scene/miniGame/MGCommon.h"

namespace MiniGame {

MGCommon* common = nullptr;

class MGCommon::Impl : public ScreenServices {};

MGCommon::MGCommon() : ScreenCommon(std::make_unique<Impl>()) {}

}  // namespace MiniGame
