#pragma once
// The saved game as text, for comparing runs: every table of the database with its rows in sorted order
// (master_cache, which holds the downloaded masters, by its row count only) and every key of the settings
// store, one line each.
#include <string>
#include <vector>

namespace player {

std::vector<std::string> dumpRows();
// False when the file cannot be written.
bool writeRowDump(const std::string& path);

}  // namespace player
