// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/config.h"

#include <gtest/gtest.h>

#include "data/files.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Checks the settings text both ways: parseConfig turns it into a Config, formatConfig writes it
// back, and loadConfig and saveConfig do the same through a file in a temporary folder. The
// parsing tests run tables of cases whose expected Config is the default one plus the fields the
// text should change. A number that cannot be read leaves its field as it was, and a missing or
// unwritable file raises no error.
TEST(Config, DefaultsWithoutAFile) {
  test::TempDir dir;
  const Config c = loadConfig(dir.file("config.txt"));
  EXPECT_EQ(c.data, "");
  EXPECT_EQ(c.options.windowScale, 2);
  EXPECT_EQ(c.rating, 0);
  EXPECT_EQ(c.level, 0);
  EXPECT_TRUE(c.music);
  EXPECT_TRUE(c.sfx);
}

struct Case {
  std::string text;
  Config expected;
};

// Takes a plain function pointer, so the lambdas in the tables must capture nothing. Starting from
// a default Config, a case also states that the fields it leaves alone keep their defaults.
Config with(void (*change)(Config&)) {
  Config c;
  change(c);
  return c;
}

TEST(Config, ParsesLikeTheFileFormatSays) {
  // Numbers are read leniently: " 3" and "3x" both give 3, and a scale of 0 or -4 is raised to 1.
  // With no digits, or too many to fit, the earlier value stays, so scale=5 then scale=x gives 5.
  // A switch is on only for exactly 1, so 01 and true turn music off.
  const Case cases[] = {
      {"scale=0\n", with([](Config& c) { c.options.windowScale = 1; })},
      {"scale=1\n", with([](Config& c) { c.options.windowScale = 1; })},
      {"scale=-4\n", with([](Config& c) { c.options.windowScale = 1; })},
      {"scale=\n", Config{}},
      {"scale=abc\n", Config{}},
      {"scale= 3\n", with([](Config& c) { c.options.windowScale = 3; })},
      {"scale=3x\n", with([](Config& c) { c.options.windowScale = 3; })},
      {"scale=99999999999\n", Config{}},
      {"scale=5\nscale=x\n", with([](Config& c) { c.options.windowScale = 5; })},
      {"music=true\n", with([](Config& c) { c.music = false; })},
      {"music=01\n", with([](Config& c) { c.music = false; })},
      {"music=1 \n", with([](Config& c) { c.music = false; })},
      {"music=0\nmusic=1", with([](Config& c) { c.music = true; })},
      {"data=/g\r\nmusic=1\r\nsfx=1\r\n", with([](Config& c) {
         // Only \n ends a line, so the \r stays in the value: the path keeps it, and "1\r" is not
         // 1, which turns both switches off.
         c.data = "/g\r";
         c.music = false;
         c.sfx = false;
       })},
      {"data=/games/a=b\n", with([](Config& c) { c.data = "/games/a=b"; })},
      {"rating=7\nlevel=-3\n", with([](Config& c) {
         c.rating = 7;
         c.level = -3;
       })},
      {"Data=/x\n", Config{}},
      {"noequals\n\n=\n data=/y\n", Config{}},
      {"sfx=0", with([](Config& c) { c.sfx = false; })},
      {std::string("data=a\0b\nlevel=4\n", 17), with([](Config& c) {
         // Without the length 3, a string built from the literal would stop at the zero byte and
         // hold just "a".
         c.data = std::string("a\0b", 3);
         c.level = 4;
       })},
  };
  for (const Case& k : cases) {
    const Config c = parseConfig(k.text);
    EXPECT_EQ(c.data, k.expected.data) << k.text;
    EXPECT_EQ(c.options.windowScale, k.expected.options.windowScale) << k.text;
    EXPECT_EQ(c.rating, k.expected.rating) << k.text;
    EXPECT_EQ(c.level, k.expected.level) << k.text;
    EXPECT_EQ(c.music, k.expected.music) << k.text;
    EXPECT_EQ(c.sfx, k.expected.sfx) << k.text;
  }
}

TEST(Config, WritesTheSixLinesFirstThenTheOptionsAndRoundTrips) {
  Config c;
  c.data = "/some folder/with = signs\tand tabs";
  c.options.windowScale = 3;
  c.rating = -1;
  c.level = 29;
  c.music = false;
  c.options.largeCursor = true;
  c.options.musicVolume = 40;
  EXPECT_EQ(formatConfig(c),
            "data=/some folder/with = signs\tand tabs\nscale=3\nrating=-1\nlevel=29\nmusic=0\nsfx=1\n"
            "fullscreen=0\nassign_paused=0\nlarge_cursor=1\noutlined_cursor=0\nreadouts=0\nmusic_volume=40\nsfx_volume="
            "100\n");
  // These four leave their defaults before the round trip, so a key lost in writing or reading
  // shows up as a difference.
  c.options.fullScreen = true;
  c.options.sfxVolume = 0;
  c.options.assignWhilePaused = true;
  c.options.outlinedCursor = true;
  test::TempDir dir;
  saveConfig(c, dir.file("config.txt"));
  EXPECT_EQ(loadConfig(dir.file("config.txt")), c);
}

TEST(Config, TheOptionsKeysAndAnOlderFileWithoutThem) {
  const Case cases[] = {
      {"data=/g\nscale=3\nrating=1\nlevel=2\nmusic=1\nsfx=0\n", with([](Config& c) {
         c.data = "/g";
         c.options.windowScale = 3;
         c.rating = 1;
         c.level = 2;
         c.sfx = false;
       })},
      {"fullscreen=1\nassign_paused=1\nlarge_cursor=1\noutlined_cursor=1\n", with([](Config& c) {
         c.options.fullScreen = true;
         c.options.assignWhilePaused = true;
         c.options.largeCursor = true;
         c.options.outlinedCursor = true;
       })},
      {"fullscreen=yes\nlarge_cursor=1 \n", Config{}},
      {"music_volume=35\nsfx_volume=0\n", with([](Config& c) {
         c.options.musicVolume = 35;
         c.options.sfxVolume = 0;
       })},
      {"music_volume=250\nsfx_volume=-3\n", with([](Config& c) { c.options.sfxVolume = 0; })},
      {"music_volume=loud\nsfx_volume=\n", Config{}},
      {"Music_volume=5\n", Config{}},
  };
  for (const Case& k : cases) EXPECT_EQ(parseConfig(k.text), k.expected) << k.text;
}

TEST(Config, UnwritableFileIsNotReported) {
  test::TempDir dir;
  EXPECT_NO_THROW(saveConfig(Config{}, dir.file("missing/folder/config.txt")));
}

TEST(Config, AnyBytesParse) {
  std::string text;
  // The i / 7 term keeps the pattern from repeating every 256 bytes; i = 7 gives 918, cut to 150.
  // The bytes are the same on each run, so a failure can be repeated.
  for (int i = 0; i < 4096; ++i) text.push_back(static_cast<char>((i * 131 + i / 7) & 0xFF));
  EXPECT_NO_FATAL_FAILURE(parseConfig(text));
}

}  // namespace
}  // namespace quib
