// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Errors in the files of the data folder, as the player is shown them: the
// base name of the file, then the loader's own message, the same text on
// every platform ("vgagr2.dat: dat: checksum mismatch").

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/files.h"

namespace quib {

// A loader's runtime error tagged with the data file it comes from. what()
// is the loader's message unchanged.
class DataFileError : public std::runtime_error {
 public:
  DataFileError(std::string fileName, const std::string& message)
      : std::runtime_error(message), fileName_(std::move(fileName)) {}

  // The base name, as the loader asks for it ("main.dat", "ground2o.dat");
  // "level000.dat to level009.dat" when the level files together hold the
  // wrong number of records.
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// Runs load() and lets every runtime error it throws name `fileName`.
template <class Load>
auto fromDataFile(const std::string& fileName, Load&& load) -> decltype(load()) {
  try {
    return load();
  } catch (const std::runtime_error& error) {
    throw DataFileError(fileName, error.what());
  }
}

// Reads `fileName` from the data folder and hands its bytes to parse(), the
// errors of both naming the file.
template <class Parse>
auto parseDataFile(const std::string& dataDir, const std::string& fileName, Parse&& parse) {
  return fromDataFile(fileName, [&] { return parse(readFile(joinPath(dataDir, fileName))); });
}

// The text for the error box and the log: "file: message" for an error of a
// data file (the message alone when it begins with the file's name already),
// what() for any other error.
std::string playerMessage(const std::exception& error);

}  // namespace quib
