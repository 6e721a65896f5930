/*
 * Holds the instance pointer and an Impl that adds nothing to MiniGame::ScreenServices.
 */
#include "scene/result/ResultCommon.h"

namespace Result {

ResultCommon* common = nullptr;

class ResultCommon::Impl : public MiniGame::ScreenServices {};

ResultCommon::ResultCommon() : ScreenCommon(std::make_unique<Impl>()) {}

}  // namespace Result
