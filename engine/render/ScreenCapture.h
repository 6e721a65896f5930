#pragma once
// Screen capture: the running scene drawn by the software renderer at the view's frame size and written as
// a PNG file.
#include <functional>
#include <string>

namespace engine {

class Node;

namespace utils {

// At the end of the next frame, renders the running scene into a PNG file and calls back (on the main
// thread) with whether it was written and its full path. A relative file name lands in the writable
// folder. The callback may be empty.
void captureScreen(const std::function<void(bool succeeded, const std::string& outputFile)>& afterCaptured,
                   const std::string& filename);

// Renders the tree (the running scene when null) at once into a PNG file; false when it cannot be
// written. A relative path lands in the writable folder; the full path is stored in `outputFile`.
bool captureNow(const std::string& filename, std::string* outputFile = nullptr, Node* root = nullptr);

}  // namespace utils
}  // namespace engine
