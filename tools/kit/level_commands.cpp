// SPDX-License-Identifier: GPL-3.0-or-later
// level and preview: one level of a data folder as JSON or as a picture.

#include <cstdio>
#include <memory>
#include <string>

#include "data/graphicset.h"
#include "data/level_files.h"
#include "data/levelpack.h"
#include "data/terrain.h"
#include "data/whole_ground.h"
#include "kit/bmp.h"
#include "kit/kit.h"
#include "kit/number_argument.h"

namespace quib::kit {
namespace {

// Arguments are checked before any file is read.
// The rating and level number arguments.
std::pair<int, int> levelNumbers(const Args& args) { return {numberArgument(args[1]), numberArgument(args[2])}; }

// Returns a copy, because the pack is a temporary that ends with the return statement and a
// reference into it would dangle.
Level levelOf(const Args& args) {
  const auto [rating, number] = levelNumbers(args);
  return LevelPack(args[0]).level(rating, number);
}

// Every byte is the code point of the same value (Latin-1), written as UTF-8.
std::string jsonString(const std::string& bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    // Where char is signed, a byte from 0x80 up would be negative, pass the test for control
    // characters below and come out as an escape instead of UTF-8.
    const auto b = static_cast<unsigned char>(ch);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b < 0x20 || b == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", b);
      out += escape;
    } else if (b >= 0x80) {
      // Two UTF-8 bytes hold the value, the top two bits in the first and the low six in the
      // second: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      out += static_cast<char>(0xC0 | b >> 6);
      out += static_cast<char>(0x80 | (b & 0x3F));
    } else {
      out += static_cast<char>(b);
    }
  }
  return out + "\"";
}

// Builds one JSON object as text, with the members in the order they are added. Keys and string
// values go in as they stand, so free text must pass through jsonString first, and a key given
// twice appears twice.
class JsonObject {
 public:
  JsonObject& add(const char* key, const std::string& value) {
    // Empty text doubles as the mark for no member yet: the first member opens the brace and later
    // ones bring a comma. Adding x = 5 and y = 7 leaves {"x":5,"y":7 for str to close.
    text_ += text_.empty() ? '{' : ',';
    text_ += '"';
    text_ += key;
    text_ += "\":";
    text_ += value;
    return *this;
  }
  JsonObject& add(const char* key, int value) { return add(key, std::to_string(value)); }
  // A bool handed to add would go to the int overload and be written as 1 or 0, so flags need
  // their own method.
  JsonObject& flag(const char* key, bool value) { return add(key, std::string(value ? "true" : "false")); }
  // Closes a copy and leaves text_ open, so members can still be added afterwards. With no member
  // the brace was never opened, hence the separate case.
  std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

// The describe function must return finished, non-empty JSON for one item; nothing is quoted or
// escaped here.
template <class List, class Describe>
std::string jsonArray(const List& list, Describe describe) {
  std::string out = "[";
  for (const auto& item : list) {
    // A length above 1 means an item already follows the opening bracket, so 1 and 2 become [1,2]
    // and an empty list [].
    if (out.size() > 1) out += ',';
    out += describe(item);
  }
  return out + "]";
}

std::string levelJson(const Level& level) {
  JsonObject json;
  json.add("releaseRate", level.releaseRate)
      .add("trudgelCount", level.trudgelCount)
      .add("saveCount", level.saveCount)
      .add("timeLimit", level.timeLimit)
      .add("skills", jsonArray(level.skills, [](int n) { return std::to_string(n); }))
      .add("startX", level.startX)
      .add("graphicSetNumber", level.graphicSetNumber)
      .add("specialSetNumber", level.specialSetNumber)
      .add("objects", jsonArray(level.objects,
                                [](const LevelObject& o) {
                                  // The temporary object lives until the whole chain has run, and
                                  // str returns a string of its own, so nothing refers to the
                                  // object afterwards.
                                  return JsonObject()
                                      .add("x", o.x)
                                      .add("y", o.y)
                                      .add("id", o.id)
                                      .add("recordSlot", o.recordSlot)
                                      .flag("inert", o.inert)
                                      .flag("doNotOverwrite", o.doNotOverwrite)
                                      .flag("onlyOnTerrain", o.onlyOnTerrain)
                                      .flag("upsideDown", o.upsideDown)
                                      .str();
                                }))
      .add("terrainPieces", jsonArray(level.terrainPieces,
                                      [](const LevelTerrain& t) {
                                        return JsonObject()
                                            .add("x", t.x)
                                            .add("y", t.y)
                                            .add("piece", t.piece)
                                            .flag("doNotOverwrite", t.doNotOverwrite)
                                            .flag("upsideDown", t.upsideDown)
                                            .flag("erase", t.erase)
                                            .str();
                                      }))
      .add("steelAreas",
           jsonArray(
               level.steelAreas,
               [](const LevelSteel& s) {
                 return JsonObject().add("x", s.x).add("y", s.y).add("width", s.width).add("height", s.height).str();
               }))
      .add("title", jsonString(level.title));
  return json.str();
}

}  // namespace

int levelCommand(const Args& args) {
  // The count has to be checked first, since levelOf and levelNumbers index the arguments without
  // looking at their number.
  if (args.size() != 3) throw UsageError{};
  // The whole text is built before printf is called, so an exception from loading leaves no
  // half-written JSON on the output.
  std::printf("%s\n", levelJson(levelOf(args)).c_str());
  return 0;
}

int previewCommand(const Args& args) {
  if (args.size() != 4) throw UsageError{};
  const auto [rating, number] = levelNumbers(args);
  // The rating and number were parsed on the line above, so the folder, args[0], is first opened
  // here.
  const LevelFiles files = loadLevelFiles(args[0], LevelPack(args[0]), rating, number);
  // The special set is optional: when the level has one, its colours are used, otherwise the
  // preview colours of the graphic set. The rendering below gets the same choice as a pointer that
  // is null without a special set.
  const Palette palette = levelPalette(files.specialSet ? files.specialSet->colours : files.graphicSet->vgaPreview);
  // Rendering and encoding finish before writeFile is entered, so a failure in either does not
  // touch the output file.
  writeFile(args[3], encodeBmp(renderLevelPreview(files.level, *files.graphicSet, files.specialSet.get()), palette));
  return 0;
}

}  // namespace quib::kit
