#pragma once
// The loading screen's control; it has nothing to do yet.
namespace GameLoad {

class LoadControl {};

}  // namespace GameLoad
