/*
 * Gives the base file its inert behaviour: every write reports -1.
 */
#include "util/File.h"

std::string File::getFullPath() const { return std::string(); }

void File::forceFlush() {}

void File::flush() {}

int File::write(const void*, int) { return -1; }
