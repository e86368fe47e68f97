// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_file_error.h"

namespace quib {

// Finds a DataFileError by its dynamic type, so one caught as a plain std::exception still gets
// its file name in front.
std::string playerMessage(const std::exception& error) {
  const std::string message = error.what();
  const auto* fileError = dynamic_cast<const DataFileError*>(&error);
  if (fileError == nullptr) return message;
  const std::string prefix = fileError->fileName() + ": ";
  return message.rfind(prefix, 0) == 0 ? message : prefix + message;
}

}  // namespace quib
