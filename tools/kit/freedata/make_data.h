// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "data/files.h"

namespace quib {

struct DataFile {
  std::string name;
  Bytes bytes;
};

// The whole free data set (main.dat, level files, odd table, graphic and
// special sets, adlib.dat), file by file. Deterministic.
std::vector<DataFile> freeDataFiles();

// The names of those files, in the same order, without making them.
std::vector<std::string> freeDataFileNames();

// Writes the files into outDir, creating it if needed and replacing files of
// the same names.
void writeFreeData(const std::string& outDir, const std::vector<DataFile>& files);

// freeDataFiles() written into outDir.
void makeFreeData(const std::string& outDir);

}  // namespace quib
