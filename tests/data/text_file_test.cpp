// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/text_file.h"

#include <gtest/gtest.h>

#include <string>

#include "data/files.h"
#include "support/temp_dir.h"

namespace quib::test {
namespace {

// What a player's editor may leave: CR LF, LF, or both in one file. A CR
// that ends no line is text, not a line ending.
TEST(TextFile, ReadsEitherLineEnding) {
  const struct {
    std::string stored, read;
  } kCases[] = {
      {"data=x\nscale=2\n", "data=x\nscale=2\n"},
      {"data=x\r\nscale=2\r\n", "data=x\nscale=2\n"},
      {"data=x\r\nscale=2\nmusic=1", "data=x\nscale=2\nmusic=1"},
      {"a\rb\r\r\n\r", "a\rb\r\n\r"},
  };
  const TempDir dir;
  const std::string path = dir.path() + "/config.txt";
  for (const auto& c : kCases) {
    writeFile(path, Bytes(c.stored.begin(), c.stored.end()));
    EXPECT_EQ(readTextFile(path), c.read) << c.stored;
  }
}

TEST(TextFile, WritesTheSystemsLineEnding) {
  EXPECT_EQ(withLineEnding("a\nb\n", "\r\n"), "a\r\nb\r\n");
  EXPECT_EQ(withLineEnding("no line feed", "\r\n"), "no line feed");
  const TempDir dir;
  const std::string path = dir.path() + "/progress.txt";
  writeTextFile(path, "one\ntwo\n");
  const Bytes bytes = readFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "one" + std::string(kLineEnding) + "two" + std::string(kLineEnding));
  EXPECT_EQ(readTextFile(path), "one\ntwo\n");
}

}  // namespace
}  // namespace quib::test
