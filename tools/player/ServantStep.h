#pragma once
// The script's "tap-servant LIMIT" step: where visiting servants stand depends on the seed and the time, so
// the step finds one the room shows and taps the middle of its touch area, as a finger would.
namespace player {

class GameLogPrinter;

// Taps the first servant of the room (in place order) that takes a touch; true once one was tapped and
// left its place. False while none can be tapped (a tap that another node took counts as none).
bool tapVisitingServant(GameLogPrinter& printer);

}  // namespace player
