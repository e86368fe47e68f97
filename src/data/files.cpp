#include "data/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quib {

namespace fs = std::filesystem;

namespace {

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

// A new, empty file beside `target` that no one else could have made, open for
// writing; its path in `temp`. Null when none can be made there.
FILE* createTemporary(const fs::path& target, fs::path& temp) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string suffix = ".";
    suffix += std::to_string(stamp % 1000000007ULL);
    suffix += '-';
    suffix += std::to_string(counter++);
    suffix += ".tmp";
    temp = target;
    temp += suffix;
#ifdef _WIN32
    const int fd = ::_wopen(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) return ::_fdopen(fd, "wb");
#else
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) return ::fdopen(fd, "wb");
#endif
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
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
  fs::path temp;
  FILE* file = createTemporary(target, temp);
  if (!file) throw std::runtime_error("cannot write " + path);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok || !replaceWith(temp, target)) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error("cannot write " + path);
  }
}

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
