// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told about a damaged or missing file of the data folder.

#include "data/data_file_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

#include "data/byte_order.h"
#include "data/dat.h"
#include "data/graphicset.h"
#include "data/ground_layout.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "support/fixtures.h"

namespace quib {
namespace {

// The new contents of the damaged file; nothing removes it.
using Damage = std::function<std::optional<Bytes>(Bytes)>;

// Returning no bytes makes the loop below skip its write after the original is deleted, so the
// loader finds nothing under that name.
std::optional<Bytes> removed(Bytes) { return std::nullopt; }

// Cuts the file or pads it with zero bytes. A size of 0 still leaves an empty file on disk, which
// is a different case from a removed one.
Damage sized(size_t size) {
  return [size](Bytes bytes) {
    bytes.resize(size);
    return std::optional(bytes);
  };
}

Damage replacedBy(Bytes replacement) {
  return [replacement](Bytes) { return std::optional(replacement); };
}

// A byte inside the first section's body flipped: the checksum no longer holds.
std::optional<Bytes> bodyFlipped(Bytes bytes) {
  // XOR with a nonzero value is sure to change the byte. The index is unchecked, so the file must
  // hold at least 21 bytes.
  bytes[20] ^= 0x5A;
  return bytes;
}

std::optional<Bytes> pieceMaskFarOff(Bytes ground) {
  // Points the mask of piece 6, counted from 0, at offset 65535. The file keeps its length, so the
  // size check passes and the failure comes from decoding the bitmap.
  writeLe16(&ground[groundFile::kPieces + groundFile::kPieceSize * 6 + groundFile::kPieceMask], 0xFFFF);
  return ground;
}

// Chooses the level that shows record `record` as stored.
void loadLevelOfRecord(const std::string& dir, int record) {
  // Tries the slots until one maps to the wanted record without the odd table. If none did,
  // nothing would throw and the case would fail as "loaded".
  const LevelPack pack(dir);
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      if (levelSlot(r, n) == std::pair(record, false)) pack.level(r, n);
    }
  }
}

// Every file is damaged on its own in a fresh copy of the synthetic folder;
// `{dir}` in the expected text stands for that folder.
TEST(PlayerMessage, NamesTheDataFileThenTheLoadersMessage) {
  struct Case {
    // The case of the letters matters: the damaged copy is written under exactly this name, while
    // the loaders ask for the lower-case one.
    const char* file;  // as stored on disk
    Damage damage;
    std::function<void(const std::string&)> load;
    std::string expected;
  };
  const auto pack = [](const std::string& dir) { LevelPack{dir}; };
  const auto mainData = [](const std::string& dir) { loadMainData(dir); };
  // The inner lambda copies n because it runs long after the outer call has returned.
  const auto graphicSet = [](int n) { return [n](const std::string& dir) { loadGraphicSet(dir, n); }; };
  const auto specialSet = [](const std::string& dir) { loadSpecialSet(dir, 0); };
  // A well-formed container with one section too many, so unpacking succeeds and the section count
  // is what gets refused.
  const Bytes eightSections = packDat(std::vector<Bytes>(8, Bytes(4, 0)));
  // Nine files of 8 records and one of 7 make 79 instead of 80. The total does not tell which file
  // is short, so the message names the whole range.
  const Bytes sevenRecords = packDat(std::vector<Bytes>(7, Bytes(kLevelRecordSize, 0)));
  std::vector<Bytes> records(8, Bytes(kLevelRecordSize, 0));
  // The file still holds 8 records, but the first is one byte short. Stored as level005.dat it is
  // record 5 * 8 + 0 = 40, the one its case loads.
  records[0].pop_back();
  const Bytes shortFirstRecord = packDat(records);
  Bytes truncatedRun(40, 0);
  // The run opened by this last byte has nothing after it, which the loader must report instead of
  // reading on.
  truncatedRun.push_back(0xFE);

  const Case cases[] = {
      {"main.dat", removed, mainData, "main.dat: cannot open {dir}/main.dat"},
      {"main.dat", sized(1), mainData, "main.dat: dat: trailing bytes"},
      {"main.dat", replacedBy(eightSections), mainData, "main.dat: expected 7 sections"},  // named once
      {"MAIN.DAT", replacedBy(eightSections), mainData, "main.dat: expected 7 sections"},  // the name asked for
      {"level003.dat", bodyFlipped, pack, "level003.dat: dat: checksum mismatch"},
      {"level007.dat", removed, pack, "level007.dat: cannot open {dir}/level007.dat"},
      {"level009.dat", replacedBy(sevenRecords), pack, "level000.dat to level009.dat: expected 80 level records"},
      {"level005.dat", replacedBy(shortFirstRecord), [](const std::string& dir) { loadLevelOfRecord(dir, 40); },
       "level005.dat: level: bad record size"},
      {"oddtable.dat", removed, pack, "oddtable.dat: cannot open {dir}/oddtable.dat"},
      {"oddtable.dat", sized(kOddTableSize - 1), pack, "oddtable.dat: bad size"},
      {"ground1o.dat", sized(10), graphicSet(1), "ground1o.dat: ground: unexpected size"},
      {"GROUND1O.DAT", sized(10), graphicSet(1), "ground1o.dat: ground: unexpected size"},
      {"ground0o.dat", pieceMaskFarOff, graphicSet(0), "ground0o.dat: planar bitmap out of range"},
      {"vgagr1.dat", removed, graphicSet(1), "vgagr1.dat: cannot open {dir}/vgagr1.dat"},
      {"vgagr0.dat", bodyFlipped, graphicSet(0), "vgagr0.dat: dat: checksum mismatch"},
      {"vgagr0.dat", replacedBy(packDat({Bytes(8, 0)})), graphicSet(0), "vgagr0.dat: vgagr: expected 2 sections"},
      {"vgaspec0.dat", sized(0), specialSet, "vgaspec0.dat: vgaspec: expected 1 section"},
      {"vgaspec0.dat", replacedBy(packDat({truncatedRun})), specialSet, "vgaspec0.dat: spec: truncated run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    test::TempDir dir;
    test::writeDataFolder(dir.path());
    const std::string lower = [&] {
      std::string name = c.file;
      // The cast to unsigned char is needed because tolower is undefined for negative values other
      // than EOF.
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return name;
    }();
    const Bytes original = readFile(dir.file(lower));
    // The original has to go before the damaged copy is written. With MAIN.DAT beside an intact
    // main.dat, the exact name would win and the load would succeed.
    std::remove(dir.file(lower).c_str());
    if (const std::optional<Bytes> damaged = c.damage(original)) writeFile(dir.file(c.file), *damaged);
    std::string expected = c.expected;
    // Only the first placeholder is replaced, 5 being the length of "{dir}". The folder is new for
    // each case, so its path cannot stand in the table.
    if (const size_t at = expected.find("{dir}"); at != std::string::npos) expected.replace(at, 5, dir.path());
    try {
      c.load(dir.path());
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const std::exception& error) {
      EXPECT_EQ(playerMessage(error), expected);
      // The loader's own message stays what() and ends the player's text.
      const std::string message = error.what();
      // The min keeps the subtraction from wrapping when what() is longer than the expected text;
      // the comparison then fails normally instead of substr throwing.
      EXPECT_EQ(expected.substr(expected.size() - std::min(expected.size(), message.size())), message);
    }
  }
}

// Plain standard exceptions pass through without a file name, even when their text mentions a
// path. A DataFileError gets its name and a colon put in front.
TEST(PlayerMessage, OtherErrorsAreShownAsTheyAre) {
  EXPECT_EQ(playerMessage(std::runtime_error("cannot write /p/last.lrp")), "cannot write /p/last.lrp");
  EXPECT_EQ(playerMessage(std::out_of_range("level out of range")), "level out of range");
  EXPECT_EQ(playerMessage(DataFileError("adlib.dat", "dat: empty section")), "adlib.dat: dat: empty section");
}

}  // namespace
}  // namespace quib
