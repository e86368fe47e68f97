// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/make_data.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "kit/freedata/driver_image.h"
#include "kit/freedata/grounds.h"
#include "kit/freedata/levels.h"
#include "kit/freedata/main_art.h"
#include "kit/freedata/special_sets.h"
#include "kit/writers/writers.h"

namespace quib {

namespace {

// Ten files of eight records make the 80 levels that freeDataFiles checks for.
constexpr size_t kLevelFiles = 10;
constexpr size_t kRecordsPerFile = 8;

// The format must take exactly one int. snprintf cuts off and terminates anything longer than the
// buffer, but even the longest pattern here fits with any int.
std::string numbered(const char* format, int n) {
  char name[32];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

std::string levelFileName(size_t n) { return numbered("level%03d.dat", static_cast<int>(n)); }
std::string groundFileName(int n) { return numbered("ground%do.dat", n); }
std::string graphicsFileName(int n) { return numbered("vgagr%d.dat", n); }
std::string specialFileName(int n) { return numbered("vgaspec%d.dat", n); }

}  // namespace

// Repeats the order of the put calls in freeDataFiles by hand, so a file added, dropped or moved
// there must change here too.
std::vector<std::string> freeDataFileNames() {
  std::vector<std::string> names{"main.dat"};
  for (size_t file = 0; file < kLevelFiles; ++file) names.push_back(levelFileName(file));
  names.push_back("oddtable.dat");
  for (int n = 0; n < kGroundStyleCount; ++n) {
    names.push_back(groundFileName(n));
    names.push_back(graphicsFileName(n));
  }
  for (int n = 0; n < kSpecialSetCount; ++n) names.push_back(specialFileName(n));
  names.push_back("adlib.dat");
  return names;
}

std::vector<DataFile> freeDataFiles() {
  std::vector<DataFile> files;
  const auto put = [&files](const std::string& name, Bytes bytes) { files.push_back({name, std::move(bytes)}); };

  put("main.dat", writeMainData(drawMainData()));

  // Not const, because oddTable is moved out below; `records` refers into this object, so it has
  // to stay alive through the loop.
  FreeLevelFiles levels = freeLevelFiles();
  const std::vector<Bytes>& records = levels.records;
  // With fewer records the iterators below would run past the end; with more, the surplus would be
  // left out unnoticed.
  if (records.size() != kLevelFiles * kRecordsPerFile)
    throw std::logic_error("free data set: expected 80 level records");
  for (size_t file = 0; file < kLevelFiles; ++file) {
    // File 3 starts at record 24 and takes records 24 to 31.
    const auto first = records.begin() + static_cast<ptrdiff_t>(file * kRecordsPerFile);
    put(levelFileName(file), packDat(std::vector<Bytes>(first, first + static_cast<ptrdiff_t>(kRecordsPerFile))));
  }
  put("oddtable.dat", std::move(levels.oddTable));

  for (int n = 0; n < kGroundStyleCount; ++n) {
    GroundFiles set = writeGraphicSet(drawGroundStyle(n));
    put(groundFileName(n), std::move(set.ground));
    put(graphicsFileName(n), std::move(set.vgagr));
  }
  for (int n = 0; n < kSpecialSetCount; ++n) {
    const SpecialPicture special = drawSpecialSet(n);
    put(specialFileName(n), writeSpecialSet(special.picture, special.vga));
  }
  put("adlib.dat", packDat({driverImage()}));
  return files;
}

void writeFreeData(const std::string& outDir, const std::vector<DataFile>& files) {
  // An existing directory is no error here, and this overload reports through `error` instead of
  // throwing.
  std::error_code error;
  std::filesystem::create_directories(pathFromUtf8(outDir), error);
  for (const DataFile& file : files) writeFile(outDir + "/" + file.name, file.bytes);
}

// Every file is made in memory before the first is written, so an exception while making them
// leaves outDir untouched.
void makeFreeData(const std::string& outDir) { writeFreeData(outDir, freeDataFiles()); }

}  // namespace quib
