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

constexpr size_t kLevelFiles = 10;
constexpr size_t kRecordsPerFile = 8;

std::string numbered(const char* format, int n) {
  char name[32];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

std::vector<DataFile> freeDataFiles() {
  std::vector<DataFile> files;
  const auto put = [&files](const std::string& name, Bytes bytes) { files.push_back({name, std::move(bytes)}); };

  put("main.dat", writeMainData(drawMainData()));

  const std::vector<Bytes> records = levelRecords();
  if (records.size() != kLevelFiles * kRecordsPerFile)
    throw std::logic_error("free data set: expected 80 level records");
  for (size_t file = 0; file < kLevelFiles; ++file) {
    const auto first = records.begin() + static_cast<ptrdiff_t>(file * kRecordsPerFile);
    put(numbered("level%03d.dat", static_cast<int>(file)),
        packDat(std::vector<Bytes>(first, first + static_cast<ptrdiff_t>(kRecordsPerFile))));
  }
  put("oddtable.dat", oddTable());

  for (int n = 0; n < kGroundStyleCount; ++n) {
    GroundFiles set = writeGraphicSet(drawGroundStyle(n));
    put(numbered("ground%do.dat", n), std::move(set.ground));
    put(numbered("vgagr%d.dat", n), std::move(set.vgagr));
  }
  for (int n = 0; n < kSpecialSetCount; ++n) {
    const SpecialPicture special = drawSpecialSet(n);
    put(numbered("vgaspec%d.dat", n), writeSpecialSet(special.picture, special.vga));
  }
  put("adlib.dat", packDat({driverImage()}));
  return files;
}

void writeFreeData(const std::string& outDir, const std::vector<DataFile>& files) {
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  for (const DataFile& file : files) writeFile(outDir + "/" + file.name, file.bytes);
}

void makeFreeData(const std::string& outDir) { writeFreeData(outDir, freeDataFiles()); }

}  // namespace quib
