#pragma once
// PNG encoding of a rendered frame, straight from cairo's premultiplied ARGB32 rows: an opaque frame (the
// usual case; frames are cleared to opaque black) is written as RGB without copying its rows, others row by
// row through one straight-alpha row. Fast settings (a simple filter, a low zlib level): captures are for
// looking at, not for archiving.
#include <vector>

namespace engine {
namespace render {

// Empty when it cannot be encoded.
std::vector<unsigned char> encodeFramePng(const unsigned char* data, int width, int height, int stride);

}  // namespace render
}  // namespace engine
