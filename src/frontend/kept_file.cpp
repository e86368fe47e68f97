#include "frontend/kept_file.h"

#include <exception>

#include "data/files.h"
#include "data/text_file.h"

namespace quib {

std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> readKeptFile(const std::string& path, const std::string& what,
                                        std::vector<std::string>& messages) {
  if (!fileExists(path)) return std::nullopt;
  try {
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
  } catch (const std::exception& error) {
    messages.push_back("The " + what + " could not be read: " + error.what());
    return std::nullopt;
  }
}

void replaceDamaged(const std::string& path, const std::string& damaged, const std::string& clean,
                    const std::string& what, std::vector<std::string>& messages) {
  const std::string kept = path + ".damaged";
  std::string message = "The " + what + " " + baseName(path) + " was damaged. What could be read of it is kept";
  try {
    writeFile(kept, Bytes(damaged.begin(), damaged.end()));  // as it was found, to the byte
    writeTextFile(path, clean);
    message += "; the damaged file is saved as " + baseName(kept) + ".";
  } catch (const std::exception& error) {
    message += std::string(", but it could not be replaced: ") + error.what();
  }
  messages.push_back(message);
}

}  // namespace quib
