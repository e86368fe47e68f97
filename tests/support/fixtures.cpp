// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"

#include <cstdio>

#include "data/files.h"
#include "data/maindata_layout.h"

namespace quib::test {

// Builds small, repeatable game data by plain arithmetic on a seed or level number, so a test can
// make the same data again to compare. patternBitmap draws the patterned pictures of
// smallGroundStyle and patternMainData, and syntheticLevel places terrain and objects by the slots
// smallGroundStyle fills. writeDataFolder passes these through the format writers and puts the
// files into one folder. In patternBitmap a hole falls on every fifth pixel in row order; seeds
// must not be negative, or the remainder could fall below zero.
Bitmap patternBitmap(int width, int height, int seed, int values, bool holes) {
  Bitmap bitmap(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int n = y * width + x;
      const bool hole = holes && (n + seed) % 5 == 0;
      bitmap.at(x, y) = hole ? kTransparent : static_cast<uint8_t>((x * 7 + y * 13 + seed * 31 + (x * y) % 5) % values);
    }
  }
  return bitmap;
}

GroundStyle smallGroundStyle(int seed) {
  GroundStyle style;
  style.pieces[0] = patternBitmap(16, 8, seed, 16, true);
  style.pieces[1] = patternBitmap(32, 16, seed + 1, 16, true);
  style.pieces[2] = patternBitmap(8, 8, seed + 2, 16, true);
  style.pieces[3] = patternBitmap(64, 8, seed + 3, 16, true);
  style.pieces[4] = patternBitmap(24, 16, seed + 4, 16, false);
  style.pieces[5] = patternBitmap(8, 16, seed + 5, 16, true);
  style.pieces[6] = solidBitmap(16, 16, 3);

  auto frames = [seed](int count, int width, int height) {
    std::vector<Bitmap> out;
    // Seed steps of 10 leave (n + seed) % 5 unchanged, so an object's frames share their holes,
    // while 310 % 16 moves each colour on by 6 from frame to frame.
    for (int f = 0; f < count; ++f) out.push_back(patternBitmap(width, height, seed + 10 * f, 16, true));
    return out;
  };
  GroundObject& exit = style.objects[0];
  exit.frames = frames(2, 32, 16);
  exit.previewFrame = 1;
  exit.triggerX = 3;
  exit.triggerY = 2;
  exit.triggerWidth = 3;
  exit.triggerHeight = 1;
  exit.triggerEffect = 1;
  GroundObject& entrance = style.objects[1];
  entrance.frames = frames(1, 16, 16);
  entrance.animationType = 1;
  GroundObject& trap = style.objects[2];
  trap.frames = frames(4, 16, 8);
  trap.previewFrame = 2;
  trap.animationType = 2;
  trap.startFrame = 1;
  trap.triggerEffect = 4;
  trap.sound = 7;
  GroundObject& decoration = style.objects[4];
  decoration.frames = frames(3, 24, 8);
  decoration.previewFrame = 5;

  for (size_t s = 0; s < 3; ++s) {
    for (size_t i = 0; i < 8; ++i) style.ega[s][i] = static_cast<uint8_t>((seed + 3 * s + 5 * i) & 63);
    for (size_t i = 0; i < 24; ++i) style.vga[s][i] = static_cast<uint8_t>((seed * 7 + 11 * s + 5 * i) & 63);
  }
  return style;
}

// An empty bitmap leaves a gap: its slot keeps its number but is marked not present. Entries
// beyond the set's slots are dropped.
GraphicSet graphicSetOf(const std::vector<Bitmap>& pieces, const std::vector<Bitmap>& objectFrames) {
  GraphicSet set;
  for (size_t k = 0; k < pieces.size() && k < set.terrainInfo.size(); ++k) {
    TerrainInfo& info = set.terrainInfo[k];
    info.present = pieces[k].width > 0 && pieces[k].height > 0;
    info.width = pieces[k].width;
    info.height = pieces[k].height;
    if (info.present) info.bitmap = pieces[k];
  }
  for (size_t k = 0; k < objectFrames.size() && k < set.objectInfo.size(); ++k) {
    ObjectInfo& info = set.objectInfo[k];
    info.present = objectFrames[k].width > 0 && objectFrames[k].height > 0;
    info.width = objectFrames[k].width;
    info.height = objectFrames[k].height;
    info.frameCount = 1;
    if (info.present) info.frames = {objectFrames[k]};
  }
  return set;
}

Bitmap specialPicture(int seed) {
  Bitmap picture(960, 160, kTransparent);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 960; ++x) {
      const int v = (x / 8 + y + seed) % 8;
      // Runs of one value for the RLE's repeats, scattered bits for its literals.
      const int scattered = (x * 5 + y * 3 + seed) % 8;
      const int value = y < 80 ? v : scattered;
      // Value 0 stays transparent and 1 to 7 are stored as 9 to 15: with seed 0 the top row starts
      // with eight transparent pixels, then eight of 9.
      if (value != 0) picture.at(x, y) = static_cast<uint8_t>(value + 8);
    }
  }
  return picture;
}

std::array<uint8_t, 24> specialColours(int seed) {
  std::array<uint8_t, 24> colours{};
  // The mask keeps each component within 0 to 63: seed 0 gives 63 at i = 9 and wraps to 6 at i =
  // 10.
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<uint8_t>((seed * 13 + 7 * i) & 63);
  return colours;
}

MainData patternMainData() {
  MainData data;
  int seed = 0;
  for (const MainPicture& p : mainDataLayout()) {
    // The value count follows the plane count, so a pixel fits its planes: three planes give 0 to
    // 7.
    Bitmap bitmap = patternBitmap(p.width, p.height, ++seed, 1 << p.planes, false);
    applyProcessing(bitmap, p.processing);
    pictureIn(data, p) = std::move(bitmap);
  }
  return data;
}

// A picture missing from both sides also counts as a difference. Sizes are compared besides
// pixels, since 2 by 8 and 4 by 4 hold equally many.
bool sameMainData(const MainData& a, const MainData& b) {
  for (const MainPicture& p : mainDataLayout()) {
    const Bitmap* x = findPicture(a, p);
    const Bitmap* y = findPicture(b, p);
    if (x == nullptr || y == nullptr || x->width != y->width || x->height != y->height || x->pixels != y->pixels) {
      return false;
    }
  }
  return true;
}

Level syntheticLevel(int k) {
  Level level;
  level.releaseRate = 10 + k;
  level.trudgelCount = 20 + k % 50;
  // At most 19, so it stays below trudgelCount, which is at least 20.
  level.saveCount = 10 + k % 10;
  level.timeLimit = 1 + k % 9;
  for (size_t s = 0; s < 8; ++s) level.skills[s] = static_cast<int>((static_cast<size_t>(k) + s) % 21);
  level.startX = 8 * k;
  level.graphicSetNumber = k % 2;
  level.specialSetNumber = k == 10 ? 1 : 0;
  // Piece 6 is solid and 16 wide in smallGroundStyle, so steps of 16 lay a floor without gaps,
  // from -8 to 1608.
  for (int x = -8; x < 1600; x += 16) level.terrainPieces.push_back({x, 140, 6, false, false, false});
  level.terrainPieces.push_back({100 + k, 120, 1, false, k % 2 == 1, false});
  level.terrainPieces.push_back({300, 100, 4, false, false, false});
  level.terrainPieces.push_back({305, 104, 2, false, false, true});
  level.terrainPieces.push_back({500 + 3 * k, 130, 3, true, false, false});
  level.terrainPieces.push_back({1590, 150, 0, false, false, false});  // hangs over the right and bottom edges
  level.objects.push_back({200 + k, 40, 1, 0, false, false, false, false});
  level.objects.push_back({1200 - k, 124, 0, 1, false, false, false, false});
  level.objects.push_back({700, 0, 2, 2, false, false, true, true});
  level.objects.push_back({-16, 60, 4, 3, true, false, false, false});
  level.objects.push_back({900, 130, 4, 20, false, true, false, false});
  level.steelAreas.push_back({400, 120, 16, 8});
  level.steelAreas.push_back({-4, 20, 12, 8});
  level.title = "SYNTH " + std::to_string(k);
  return level;
}

// Fills in settings and a title but no terrain, objects or steel. Release rates fall from 90 while
// those of syntheticLevel rise from 10: k = 5 gives 85 against 15.
Level syntheticOddLevel(int k) {
  Level level;
  level.releaseRate = 90 - k;
  level.trudgelCount = 80;
  level.saveCount = 1 + k % 40;
  level.timeLimit = 9 - k % 9;
  for (size_t s = 0; s < 8; ++s) level.skills[s] = static_cast<int>(s + 1);
  level.title = "ODD " + std::to_string(k);
  return level;
}

void writeDataFolder(const std::string& dir) {
  for (int file = 0; file < 10; ++file) {
    std::vector<Bytes> records;
    // Levels are numbered on through the files, eight to each: k = 10, the one with a special set,
    // is record 2 of level001.dat, counting from 0.
    for (int i = 0; i < 8; ++i) records.push_back(writeLevelRecord(syntheticLevel(8 * file + i)));
    char name[32];
    std::snprintf(name, sizeof name, "level%03d.dat", file);
    writeFile(dir + "/" + name, packDat(records));
  }
  Bytes odd;
  for (int k = 0; k < 80; ++k) {
    const Bytes entry = writeOddEntry(syntheticOddLevel(k));
    // Odd entries are joined end to end, without the packDat step the level records go through.
    odd.insert(odd.end(), entry.begin(), entry.end());
  }
  writeFile(dir + "/oddtable.dat", odd);
  writeFile(dir + "/main.dat", writeMainData(patternMainData()));
  // Both sets are needed because syntheticLevel picks k % 2; the set number also seeds the style.
  for (int set = 0; set < 2; ++set) {
    const GroundFiles files = writeGraphicSet(smallGroundStyle(set));
    writeFile(dir + "/ground" + std::to_string(set) + "o.dat", files.ground);
    writeFile(dir + "/vgagr" + std::to_string(set) + ".dat", files.vgagr);
  }
  writeFile(dir + "/vgaspec0.dat", writeSpecialSet(specialPicture(0), specialColours(0)));
}

}  // namespace quib::test
