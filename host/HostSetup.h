#pragma once
// Start-up settings of the simulated device.

namespace host {

// Points the engine's file utilities at the source tree's Resources/ folder.
void useSourceTreeResources();

}  // namespace host
