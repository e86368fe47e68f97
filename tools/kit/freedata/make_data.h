#pragma once

#include <string>

namespace quib {

// Writes the whole free data set (main.dat, level files, odd table, graphic
// and special sets, adlib.dat) into outDir, creating it if needed. Deterministic.
void makeFreeData(const std::string& outDir);

}  // namespace quib
