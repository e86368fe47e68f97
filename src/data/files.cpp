// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quib {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryPrefix = "quibrant-write-";

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

FILE* openForReading(const fs::path& path) {
#ifdef _WIN32
  return ::_wfopen(path.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Where a write to `path` lands: the file a chain of symbolic links ends at,
// so that the links stay links.
fs::path writeTarget(const std::string& path) {
  fs::path target = pathFromUtf8(path);
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

// Temporary files are .quibrant-write-K.tmp in the target's folder, K one of
// kTemporarySlots: what a killed copy left is found by trying those names,
// without listing a folder of thousands of replays at every write.
constexpr int kTemporarySlots = 32;
constexpr auto kStaleAfter = std::chrono::minutes(1);

fs::path temporarySlot(const fs::path& folder, int slot) {
  return folder / ("." + std::string(kTemporaryPrefix) + std::to_string(slot) + ".tmp");
}

bool isStale(const fs::path& path) {
  std::error_code error;
  const auto written = fs::last_write_time(path, error);
  return !error && written < fs::file_time_type::clock::now() - kStaleAfter &&
         fs::is_regular_file(fs::symlink_status(path, error));
}

// A new, empty temporary file in `folder` that no one else could have made,
// open for writing; its path in `temp`. Stale ones met on the way are
// removed. Null when none can be made there.
FILE* createTemporary(const fs::path& folder, fs::path& temp) {
  FILE* made = nullptr;
  for (int slot = 0; slot < kTemporarySlots; ++slot) {
    const fs::path candidate = temporarySlot(folder, slot);
    std::error_code ignored;
    if (isStale(candidate)) fs::remove(candidate, ignored);
    if (made) continue;
#ifdef _WIN32
    const int fd = ::_wopen(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) made = ::_fdopen(fd, "wb");
#else
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) made = ::fdopen(fd, "wb");
#endif
    if (made) {
      temp = candidate;
    } else if (errno != EEXIST) {
      return nullptr;
    }
  }
  return made;
}

// Earlier versions named their temporary files NAME.STAMP-COUNT.tmp.
bool isOldTemporaryName(const std::string& name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() <= kEnd.size() || name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0) return false;
  size_t i = name.size() - kEnd.size();
  const auto digitsBefore = [&](char mark) {
    const size_t end = i;
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    if (i == end || i == 0 || name[i - 1] != mark) return false;
    --i;
    return true;
  };
  return digitsBefore('-') && digitsBefore('.') && i > 0;
}

// Puts `temp` in the place of `target` in one step; Windows' plain rename
// refuses a target that exists.
bool replaceWith(const fs::path& temp, const fs::path& target) {
#ifdef _WIN32
  return ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
  return std::rename(temp.c_str(), target.c_str()) == 0;
#endif
}

// Checks the target and writes the bytes to a temporary file beside it; the
// temporary file's path. Throws as writeFile does.
fs::path writeBeside(const fs::path& target, const std::string& path, const Bytes& bytes) {
  // What exists and is not a plain file (a device, a FIFO, a folder) is never
  // replaced by one.
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) throw std::runtime_error("not a regular file: " + path);
  if (error && status.type() != fs::file_type::not_found) throw std::runtime_error("cannot write " + path);
  fs::path temp;
  FILE* file = createTemporary(target.parent_path().empty() ? fs::path(".") : target.parent_path(), temp);
  if (!file) throw std::runtime_error("cannot write " + path);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error("cannot write " + path);
  }
  return temp;
}

// Puts `temp` at `target` only if nothing is there, in one step: false, with
// `temp` left, when something is.
bool placeNew(const fs::path& temp, const fs::path& target) {
#ifdef _WIN32
  return ::MoveFileExW(temp.c_str(), target.c_str(), 0) != 0;
#else
  std::error_code ignored;
#ifndef __EMSCRIPTEN__
  if (::link(temp.c_str(), target.c_str()) == 0) {
    fs::remove(temp, ignored);
    return true;
  }
  if (errno == EEXIST) return false;
#endif
  // A file system without hard links (the page's, a memory stick's): looked
  // at, then renamed.
  return !fs::exists(fs::symlink_status(target, ignored)) && std::rename(temp.c_str(), target.c_str()) == 0;
#endif
}

}  // namespace

#ifdef _WIN32
// Bytes that are not UTF-8 become U+FFFD, so such a path names no file rather
// than throwing.
fs::path pathFromUtf8(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return fs::path(wide);
}

std::string utf8FromPath(const fs::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string text(
      static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  return text;
}
#else
fs::path pathFromUtf8(const std::string& text) { return fs::path(text); }

std::string utf8FromPath(const fs::path& path) { return path.native(); }
#endif

Bytes readFile(const std::string& path) {
  // Looked at before opening: a FIFO or a device would block or never end.
  const fs::path native = pathFromUtf8(path);
  std::error_code error;
  const fs::file_status status = fs::status(native, error);
  if (error || !fs::exists(status)) throw std::runtime_error("cannot open " + path);
  if (!fs::is_regular_file(status)) throw std::runtime_error("not a regular file: " + path);
  const std::uintmax_t size = fs::file_size(native, error);
  if (!error && size > kMaxFileBytes) throw std::runtime_error("file too large: " + path);
  std::unique_ptr<FILE, FileCloser> file(openForReading(native));
  if (!file) throw std::runtime_error("cannot open " + path);
  Bytes bytes;
  uint8_t chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    // A file that grows while it is read is held to the same ceiling.
    if (bytes.size() + got > kMaxFileBytes) throw std::runtime_error("file too large: " + path);
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  if (std::ferror(file.get())) throw std::runtime_error("cannot open " + path);
  return bytes;
}

void writeFile(const std::string& path, const Bytes& bytes) {
  const fs::path target = writeTarget(path);
  const fs::path temp = writeBeside(target, path, bytes);
  if (!replaceWith(temp, target)) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error("cannot write " + path);
  }
}

bool writeNewFile(const std::string& path, const Bytes& bytes) {
  const fs::path target = pathFromUtf8(path);
  std::error_code error;
  if (fs::exists(fs::symlink_status(target, error))) return false;
  const fs::path temp = writeBeside(target, path, bytes);
  const bool placed = placeNew(temp, target);
  std::error_code ignored;
  if (!placed) fs::remove(temp, ignored);
  if (!placed && !fs::exists(fs::symlink_status(target, ignored))) throw std::runtime_error("cannot write " + path);
  return placed;
}

void removeStaleTemporaryFiles(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(pathFromUtf8(folder), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = utf8FromPath(entry->path().filename());
    const bool ours = name.rfind("." + std::string(kTemporaryPrefix), 0) == 0 || isOldTemporaryName(name);
    std::error_code ignored;
    if (ours && isStale(entry->path())) fs::remove(entry->path(), ignored);
  }
}

#if defined(_WIN32)
FileLock::FileLock(const std::string& path) {
  const HANDLE file = ::CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  OVERLAPPED whole{};
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot lock " + path);
  if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    ::CloseHandle(file);
    throw std::runtime_error("cannot lock " + path);
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

FileLock::~FileLock() {
  const HANDLE file = reinterpret_cast<HANDLE>(handle_);
  OVERLAPPED whole{};
  ::UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  ::CloseHandle(file);
}
#elif defined(__EMSCRIPTEN__)
// One copy per page; the page merges what several pages keep (in one
// transaction of its store).
FileLock::FileLock(const std::string&) : handle_(-1) {}
FileLock::~FileLock() = default;
#else
FileLock::FileLock(const std::string& path) : handle_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  struct stat info {};
  if (handle_ < 0) throw std::runtime_error("cannot lock " + path);
  const int fd = static_cast<int>(handle_);
  // A device or a FIFO is never taken for the lock file.
  bool locked = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  while (locked && ::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) locked = false;
  }
  if (!locked) {
    ::close(fd);
    throw std::runtime_error("cannot lock " + path);
  }
}

FileLock::~FileLock() { ::close(static_cast<int>(handle_)); }
#endif

bool fileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(pathFromUtf8(path), error);
}

std::string joinPath(const std::string& folder, const std::string& name) {
  std::string base = folder;
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  const std::string candidate = base + name;
  if (fileExists(candidate)) return candidate;
  if (folder.empty()) return candidate;
  std::error_code error;
  for (fs::directory_iterator entry(pathFromUtf8(folder), error), end; !error && entry != end; entry.increment(error)) {
    const std::string entryName = utf8FromPath(entry->path().filename());
    if (sameIgnoringCase(name, entryName)) return base + entryName;
  }
  return candidate;
}

}  // namespace quib
