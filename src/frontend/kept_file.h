#pragma once

// The files the frontend keeps in the preference folder beside last.lrp
// (the progress, the replay index): read whole, written whole, and never a
// reason to stop the game.

#include <optional>
#include <string>
#include <vector>

namespace quib {

// The file's text; nothing when there is no such file. A file that is there
// but cannot be read gives nothing too, and the player is told in `messages`.
std::optional<std::string> readKeptFile(const std::string& path, const std::string& what,
                                        std::vector<std::string>& messages);

// A damaged file of ours: its text is kept beside it as NAME.damaged, the
// clean text (what could be read of it) takes its place, and the player is
// told in `messages`.
void replaceDamaged(const std::string& path, const std::string& damaged, const std::string& clean,
                    const std::string& what, std::vector<std::string>& messages);

// The last part of a path.
std::string baseName(const std::string& path);

}  // namespace quib
