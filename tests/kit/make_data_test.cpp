// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/make_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data/files.h"
#include "data/graphicset.h"
#include "data/levelpack.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "kit/freedata/grounds.h"
#include "kit/freedata/piece_outline.h"
#include "kit/freedata/pieces.h"
#include "kit/freedata/special_sets.h"
#include "support/command_run.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// One digest per file of the free data set, kept in a golden file: a file
// changes whenever a picture, level or the driver changes. After looking at
// the art, refresh it with QUIB_UPDATE_GOLDEN=1 as the golden traces are.
const char* const kDigestFile = QUIB_SOURCE_DIR "/tests/kit/golden/free-data.digests";

// FNV-1a of one file's bytes.
uint64_t fileDigest(const Bytes& bytes) {
  uint64_t h = 1469598103934665603ull;
  // The product wraps around at 64 bits, which is well defined for unsigned numbers and part of
  // the method. Each step feeds on the last, so the order of the bytes counts as well as their
  // values.
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// "name digest" lines, in name order.
std::map<std::string, std::string> folderDigests(const std::string& dir) {
  // Folders are listed in no fixed order. The map sorts by name, which keeps the text written from
  // it the same from run to run.
  std::map<std::string, std::string> digests;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Room for 16 hex digits and the closing zero.
    char hex[24];
    // Padding with zeros gives every digest the same width. The cast is there because uint64_t is
    // not the same type as unsigned long long on every platform, and the format needs the latter.
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(fileDigest(readFile(entry.path().string()))));
    // Only the bare file name is the key, so two folders in different places compare equal when
    // their contents do.
    digests[entry.path().filename().string()] = hex;
  }
  return digests;
}

std::string digestText(const std::map<std::string, std::string>& digests) {
  std::string text;
  for (const auto& [name, digest] : digests) text += name + " " + digest + "\n";
  return text;
}

// Reads back what digestText writes. Words are split at white space, so a file name must not
// contain any. A missing golden file gives an empty map, not an error.
std::map<std::string, std::string> readDigests(const std::string& path) {
  std::map<std::string, std::string> digests;
  std::ifstream file(path);
  std::string name, digest;
  while (file >> name >> digest) digests[name] = digest;
  return digests;
}

// The free data set as the kit's make-data command wrote it for this test run.
class FreeData : public ::testing::Test {
 protected:
  static const std::string& dir() { return test::freeDataFolder(); }
};

TEST_F(FreeData, HoldsExactlyTheGameFiles) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir()))
    names.push_back(entry.path().filename().string());
  // Both lists are sorted before they are compared as a whole, so an extra file fails the test
  // just as a missing one does.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = {"adlib.dat", "main.dat", "oddtable.dat"};
  for (int n = 0; n < 10; ++n) expected.push_back("level00" + std::to_string(n) + ".dat");
  for (int n = 0; n < kGroundStyleCount; ++n) {
    expected.push_back("ground" + std::to_string(n) + "o.dat");
    expected.push_back("vgagr" + std::to_string(n) + ".dat");
  }
  for (int n = 0; n < kSpecialSetCount; ++n) expected.push_back("vgaspec" + std::to_string(n) + ".dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

TEST_F(FreeData, EveryLevelLoadsWithItsEntranceAndExit) {
  const LevelPack pack(dir());
  std::vector<GraphicSet> sets;
  // The sets are loaded once here and picked by number, which spares loading one again for every
  // level.
  for (int n = 0; n < kGroundStyleCount; ++n) sets.push_back(loadGraphicSet(dir(), n));
  for (int rating = 0; rating < kRatings; ++rating)
    for (int number = 0; number < kLevelsPerRating; ++number) {
      SCOPED_TRACE(std::string(ratingName(rating)) + " " + std::to_string(number + 1));
      const Level level = pack.level(rating, number);
      ASSERT_GE(level.graphicSetNumber, 0);
      // This must stop the test, because the number is used as an index into the sets just below.
      ASSERT_LT(level.graphicSetNumber, kGroundStyleCount);
      if (level.specialSetNumber > 0) {
        EXPECT_LE(level.specialSetNumber, kSpecialSetCount);
        // Levels count special sets from 1 and the files count from 0, so number 1 loads file 0.
        EXPECT_NO_THROW(loadSpecialSet(dir(), level.specialSetNumber - 1));
      }
      const GraphicSet& set = sets[level.graphicSetNumber];
      // An object counts only if it can work in play: it has the right kind, is not inert, sits in
      // one of the first 16 slots and has a picture in the level's graphic set.
      const auto placed = [&](int id) {
        return std::any_of(level.objects.begin(), level.objects.end(), [&](const LevelObject& o) {
          return o.id == id && !o.inert && o.recordSlot < 16 && set.objectInfo[id].present;
        });
      };
      EXPECT_TRUE(placed(kObjectEntrance));
      EXPECT_TRUE(placed(kObjectExit));
    }
  EXPECT_NO_THROW(loadMainData(dir()));
}

TEST_F(FreeData, GraphicSetsHoldEveryPieceInItsOutline) {
  for (int n = 0; n < kGroundStyleCount; ++n) {
    SCOPED_TRACE("ground " + std::to_string(n));
    const GraphicSet set = loadGraphicSet(dir(), n);
    for (int k = 0; k < kPieceCount; ++k) {
      const TerrainInfo& piece = set.terrainInfo[k];
      ASSERT_TRUE(piece.present) << "piece " << k;
      // The loops below use one pair of coordinates for both the stored bitmap and the outline, so
      // the sizes must agree before any pixel is read.
      ASSERT_EQ(piece.width, kPieces[k].width);
      ASSERT_EQ(piece.height, kPieces[k].height);
      int wrong = 0, steel = 0;
      for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x) {
          const uint8_t v = piece.bitmap.at(x, y);
          // Counts errors both ways: a hole inside the outline and a stray pixel outside it.
          if ((v != kTransparent) != pieceSolid(kPieces[k], x, y)) ++wrong;
          if (v == 6 || v == 14 || v == 15) ++steel;
        }
      EXPECT_EQ(wrong, 0) << "piece " << k;
      // Steel shows as grey plates in every style.
      if (kPieces[k].shape == PieceShape::Steel) {
        // Only steel pieces are held to this, and in full: a single pixel of another value, or a
        // transparent one, fails the piece.
        EXPECT_EQ(steel, piece.width * piece.height) << "piece " << k;
      }
    }
    // Builders' bricks are colour 8: it must stand out from black.
    const Rgb brick = set.vgaPlay[0];
    // The play palette starts at colour 8, so entry 0 is the brick's. The sum is a rough measure
    // of brightness: 100, 60 and 41 would just pass.
    EXPECT_GT(brick.r + brick.g + brick.b, 200);
  }
}

TEST_F(FreeData, GraphicSetsHoldEveryObject) {
  struct Expected {
    int id, effect;
    bool continuous;
  };
  // The second decoration is left out of the table and is checked for presence alone, further
  // down.
  constexpr Expected kExpected[] = {
      {kObjectExit, 1, true},       {kObjectEntrance, 0, false},   {kObjectWater, 5, true},
      {kObjectFire, 6, true},       {kObjectTrapA, 4, false},      {kObjectTrapB, 4, false},
      {kObjectOneWayLeft, 7, true}, {kObjectOneWayRight, 8, true}, {kObjectDecorationA, 0, false},
  };
  // One row for each ground style, with the sound of trap A first and that of trap B second.
  constexpr int kTrapSounds[kGroundStyleCount][2] = {{6, 7}, {9, 11}, {14, 15}, {6, 9}, {7, 11}};
  for (int n = 0; n < kGroundStyleCount; ++n) {
    SCOPED_TRACE("ground " + std::to_string(n));
    const GraphicSet set = loadGraphicSet(dir(), n);
    for (const Expected& e : kExpected) {
      const ObjectInfo& o = set.objectInfo[e.id];
      const ObjectGeometry& g = kObjectGeometry[e.id];
      ASSERT_TRUE(o.present) << "object " << e.id;
      EXPECT_EQ(o.width, g.width);
      EXPECT_EQ(o.height, g.height);
      EXPECT_EQ(o.triggerX, g.triggerX * 4);
      // Geometry is given in units of 4 pixels, and the vertical position comes out one unit
      // higher than its number suggests: 5 gives 16 down but 20 across.
      EXPECT_EQ(o.triggerY, g.triggerY * 4 - 4);
      EXPECT_EQ(o.triggerWidth, g.triggerWidth * 4);
      EXPECT_EQ(o.triggerHeight, g.triggerHeight * 4);
      EXPECT_EQ(o.triggerEffect, e.effect) << "object " << e.id;
      // Compares two truth values, so it also fails when an object that should play only once is
      // marked as continuous.
      EXPECT_EQ(o.animationType == 2, e.continuous) << "object " << e.id;
      if (e.continuous) {
        // With a single frame nothing would be seen to move.
        EXPECT_GE(o.frames.size(), 2u) << "object " << e.id;
      }
    }
    EXPECT_TRUE(set.objectInfo[kObjectDecorationB].present);
    // Traps strike: the played frames differ from the resting one.
    for (int id : {static_cast<int>(kObjectTrapA), static_cast<int>(kObjectTrapB)}) {
      const ObjectInfo& o = set.objectInfo[id];
      ASSERT_GE(o.frames.size(), 4u) << "object " << id;
      EXPECT_EQ(o.startFrame, 0);
      // The middle frame stands for the strike. In a trap of 4 frames that is frame 2, compared
      // with frame 0, where the trap rests.
      EXPECT_NE(o.frames[0].pixels, o.frames[o.frames.size() / 2].pixels) << "object " << id;
    }
    // A hatch starts closed at frame 1 and, its opening played once, rests open at frame 0.
    const ObjectInfo& hatch = set.objectInfo[kObjectEntrance];
    ASSERT_GE(hatch.frames.size(), 4u);
    EXPECT_EQ(hatch.startFrame, 1);
    EXPECT_NE(hatch.frames[1].pixels, hatch.frames[0].pixels);
    // The preview has to show the hatch closed, as it is when a level starts.
    EXPECT_EQ(hatch.previewFrameIndex(), 1);
    EXPECT_EQ(set.objectInfo[kObjectTrapA].sound, kTrapSounds[n][0]);
    EXPECT_EQ(set.objectInfo[kObjectTrapB].sound, kTrapSounds[n][1]);
  }
}

TEST_F(FreeData, SpecialSetsHaveAFloorAndTheirOwnColours) {
  for (int n = 0; n < kSpecialSetCount; ++n) {
    SCOPED_TRACE("special " + std::to_string(n));
    const SpecialSet set = loadSpecialSet(dir(), n);
    // The picture is drawn afresh in this process, so the comparison covers both writing the file
    // and reading it back.
    const SpecialPicture drawn = drawSpecialSet(n);
    // The picture survives the file unchanged.
    ASSERT_EQ(set.bitmap.pixels, drawn.picture.pixels);
    // Trudgels can walk the whole width: every column has ground near the bottom.
    int bare = 0;
    for (int x = 0; x < set.bitmap.width; ++x) {
      bool ground = false;
      // One solid pixel in the lowest 24 rows is enough for a column. Bare columns are counted,
      // not reported one by one, so a failure tells how wide the gap is.
      for (int y = set.bitmap.height - 24; y < set.bitmap.height; ++y)
        ground = ground || set.bitmap.at(x, y) != kTransparent;
      if (!ground) ++bare;
    }
    EXPECT_EQ(bare, 0);
    // A real picture, not a flat fill: most of the seven colours are used.
    bool used[16] = {};
    for (uint8_t v : set.bitmap.pixels)
      if (v != kTransparent) used[v & 15] = true;
    // Looks at colours 9 to 15, the end of the range being exclusive, and wants six of the seven.
    // Colour 8 is not counted.
    EXPECT_GE(std::count(used + 9, used + 16, true), 6);
  }
}

// Made again in this process, the set is the folder the kit command wrote, to the byte.
TEST_F(FreeData, IsDeterministicAndTheKitCommandWritesIt) {
  test::TempDir again;
  makeFreeData(again.path());
  // The maps hold names as well as digests, so a file that only one of the folders has also makes
  // them differ.
  EXPECT_EQ(folderDigests(again.path()), folderDigests(dir()));
}

TEST_F(FreeData, EachFileHasItsGoldenDigest) {
  const std::map<std::string, std::string> digests = folderDigests(dir());
  // The stream is a temporary, closed at the end of this statement, so the golden file is complete
  // when the next line reads it. A refreshing run therefore compares the digests with themselves.
  // Binary mode keeps line ends alike on every platform.
  if (std::getenv("QUIB_UPDATE_GOLDEN") != nullptr) std::ofstream(kDigestFile, std::ios::binary) << digestText(digests);
  const std::map<std::string, std::string> golden = readDigests(kDigestFile);
  // Without this, a missing golden file would show up as one failure for each data file, with no
  // hint of the path.
  ASSERT_FALSE(golden.empty()) << kDigestFile;
  for (const auto& [name, digest] : golden) {
    const auto found = digests.find(name);
    EXPECT_TRUE(found != digests.end()) << name << " is no longer made";
    // A missing file has been reported above, and its iterator must not be read.
    if (found != digests.end()) {
      EXPECT_EQ(found->second, digest) << name << " changed";
    }
  }
  // The loop above starts from the golden names and cannot see a file that is new in the set, so
  // this one goes the other way.
  for (const auto& [name, digest] : digests) EXPECT_TRUE(golden.count(name)) << name << " has no golden digest";
}

TEST_F(FreeData, ListsItsFileNames) {
  std::vector<std::string> names;
  for (const DataFile& file : freeDataFiles()) names.push_back(file.name);
  // The order counts too: both lists must name the files in the same sequence.
  EXPECT_EQ(freeDataFileNames(), names);
}

int run(const std::string& command) { return test::runCommand(command).status; }

TEST_F(FreeData, KitCommandArguments) {
  test::TempDir out;
  // Without a folder the command line is incomplete, which gives status 2. A proper command that
  // cannot be carried out, as with a plain file in the folder's place, gives 1.
  EXPECT_EQ(run(std::string(QUIB_KIT) + " make-data"), 2);
  writeFile(out.file("plain"), {1});
  EXPECT_EQ(run(std::string(QUIB_KIT) + " make-data " + out.file("plain")), 1);
}

// A folder holding a file of the set, in any letter case, is left alone
// unless --force replaces what is there.
TEST_F(FreeData, MakeDataRefusesAFolderWithItsFilesUnlessForced) {
  test::TempDir out;
  const Bytes own{42};
  // The name is in capitals to show that a file of the set is recognised whatever its letter case.
  // The other file does not belong to the set and must outlive a forced run.
  writeFile(out.file("VGAGR2.DAT"), own);
  writeFile(out.file("notes.txt"), own);
  const std::string command = std::string(QUIB_KIT) + " make-data " + out.path();
  EXPECT_EQ(run(command), 1);
  EXPECT_EQ(readFile(out.file("VGAGR2.DAT")), own);
  // The refusal comes before anything is written, so no part of the set may appear beside the
  // user's own file.
  EXPECT_FALSE(fileExists(out.file("main.dat")));
  // The command can be run again for its message because the refused run left the folder as it
  // was.
  EXPECT_NE(test::runCommand(command).out.find("folder not empty: " + out.path()), std::string::npos)
      << "the message names the folder";
  EXPECT_EQ(run(command + " --force"), 0);
  EXPECT_NE(readFile(joinPath(out.path(), "vgagr2.dat")), own);
  EXPECT_EQ(readFile(out.file("notes.txt")), own) << "files not of the set stay";
  // The folder is a new one, so its contents cannot cause the failure. Status 2 shows that a
  // longer word beginning with --force is not taken for the option.
  EXPECT_EQ(run(std::string(QUIB_KIT) + " make-data " + out.file("other") + " --forced"), 2);
}

}  // namespace
}  // namespace quib
