#pragma once
// Small constants shared across the engine.

namespace engine {

// Times within this many seconds of a deadline count as reached, so that sums of frame times land on
// the frame one expects (sixty steps of 1/60 s make one second).
constexpr double kTimeEpsilon = 1e-6;

// Whether `time` has reached `deadline`, within kTimeEpsilon.
inline bool timeReached(double time, double deadline) { return time + kTimeEpsilon >= deadline; }

}  // namespace engine
