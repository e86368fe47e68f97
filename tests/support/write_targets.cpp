// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/write_targets.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quib::test {

namespace {

namespace fs = std::filesystem;

// The kind each made name must still have, seen without and with following links.
struct Made {
  const char* name;
  fs::file_type own;
  fs::file_type followed;
};

constexpr Made kMade[] = {
    {"device", fs::file_type::character, fs::file_type::character},
    {"fifo", fs::file_type::fifo, fs::file_type::fifo},
    {"folder", fs::file_type::directory, fs::file_type::directory},
    {"link-to-device", fs::file_type::symlink, fs::file_type::character},
    {"link-to-fifo", fs::file_type::symlink, fs::file_type::fifo},
    {"link-to-folder", fs::file_type::symlink, fs::file_type::directory},
};

}  // namespace

std::vector<WriteTarget> makeWriteTargets(const TempDir& dir) {
  // A node of its own with the numbers of the null device: nothing that
  // reaches it could harm the machine, and it is a device all the same.
  if (::mknod(dir.file("device").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
    throw std::runtime_error("mknod failed: the tests run as root");
  if (::mkfifo(dir.file("fifo").c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  fs::create_directory(dir.file("folder"));
  for (const char* kind : {"device", "fifo", "folder"})
    fs::create_symlink(kind, dir.file(std::string("link-to-") + kind));
  fs::create_symlink("nothing-yet", dir.file("dangling"));
  std::ofstream(dir.file("regular")) << "old";
  std::ofstream(dir.file("linked")) << "old";
  fs::create_symlink("linked", dir.file("link-to-regular"));
  return {
      {"device", true, ""},
      {"fifo", true, ""},
      {"folder", true, ""},
      {"link-to-device", true, ""},
      {"link-to-fifo", true, ""},
      {"link-to-folder", true, ""},
      {"dangling", false, "nothing-yet"},
      {"regular", false, "regular"},
      {"link-to-regular", false, "linked"},
      {"free", false, "free"},
  };
}

bool leftAlone(const TempDir& dir, const std::string& name) {
  for (const Made& m : kMade) {
    if (name != m.name) continue;
    std::error_code error;
    return fs::symlink_status(dir.file(name), error).type() == m.own &&
           fs::status(dir.file(name), error).type() == m.followed &&
           (m.followed != fs::file_type::directory || fs::is_empty(dir.file(name), error));
  }
  return false;
}

}  // namespace quib::test
