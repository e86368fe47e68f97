// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text files a player may open in an editor (the settings, the progress, the
// replay index): written with the system's own line ending, CR LF on
// Windows, and read back whichever ending each line has.

#include <string>
#include <string_view>

namespace quib {

#ifdef _WIN32
inline constexpr std::string_view kLineEnding = "\r\n";
#else
inline constexpr std::string_view kLineEnding = "\n";
#endif

// The text with each line feed written as `ending`.
std::string withLineEnding(const std::string& text, std::string_view ending);

// The text with each CR LF turned into LF; a CR on its own stays.
std::string withLineFeeds(const std::string& text);

// readFile and writeFile for such a file: the same errors, the same promise
// that a failed write leaves the old file.
std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text);

}  // namespace quib
