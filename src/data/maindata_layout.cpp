// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/maindata_layout.h"

#include <type_traits>

namespace quib {
namespace {

// clang-format off
constexpr AnimSpec kAnims[kAnimCount] = {
    {"walk-r", 0, 8, 16, 10, 2},          {"jump-r", 320, 1, 16, 10, 2},
    {"walk-l", 360, 8, 16, 10, 2},        {"jump-l", 680, 1, 16, 10, 2},
    {"dig", 720, 16, 16, 14, 3},          {"climb-r", 2064, 8, 16, 12, 2},
    {"climb-l", 2448, 8, 16, 12, 2},      {"drown", 2832, 16, 16, 10, 2},
    {"postclimb-r", 3472, 8, 16, 12, 2},  {"postclimb-l", 3856, 8, 16, 12, 2},
    {"build-r", 4240, 16, 16, 13, 3},     {"build-l", 5488, 16, 16, 13, 3},
    {"bash-r", 6736, 32, 16, 10, 3},      {"bash-l", 8656, 32, 16, 10, 3},
    {"mine-r", 10576, 24, 16, 13, 3},     {"mine-l", 12448, 24, 16, 13, 3},
    {"fall-r", 14320, 4, 16, 10, 2},      {"fall-l", 14480, 4, 16, 10, 2},
    {"prefloat-r", 14640, 4, 16, 16, 3},  {"float-r", 15024, 4, 16, 16, 3},
    {"prefloat-l", 15408, 4, 16, 16, 3},  {"float-l", 15792, 4, 16, 16, 3},
    {"splat", 16176, 16, 16, 10, 2},      {"exit", 16816, 8, 16, 13, 2},
    {"burn", 17232, 14, 16, 14, 4},       {"block", 18800, 16, 16, 10, 2},
    {"shrug-r", 19440, 8, 16, 10, 2},     {"shrug-l", 19760, 8, 16, 10, 2},
    {"ohno", 20080, 16, 16, 10, 2},       {"explosion", 20720, 1, 32, 32, 3},
};

// The offsets follow from the sizes: a 16 by 10 mask takes 20 bytes, so four frames fill 80 and
// the next mask starts at 80.
constexpr MaskSpec kMasks[kMaskCount] = {
    {"bash-r", 0, 4, 16, 10}, {"bash-l", 80, 4, 16, 10}, {"mine-r", 160, 2, 16, 13},
    {"mine-l", 212, 2, 16, 13}, {"explosion", 264, 1, 16, 22},
};
// clang-format on

// A run of equally sized pictures `stride` bytes apart.
struct Run {
  int section;
  int offset;
  // Zero for a single picture, and negative when the pictures are stored in reverse order.
  int stride;
  int count;
  int width;
  int height;
  int planes;
  Processing processing;
  MainField field;
  // Stays 0 for fields that are not split into several lists.
  int list = 0;
};

// Picture i lies at offset + i * stride and gets index i, so the index follows the run and not the
// order in the file.
void addRun(std::vector<MainPicture>& out, const Run& run) {
  for (int i = 0; i < run.count; ++i) {
    out.push_back({run.section, run.offset + i * run.stride, run.width, run.height, run.planes, run.processing,
                   run.field, run.list, i});
  }
}

std::vector<MainPicture> buildLayout() {
  using P = Processing;
  using F = MainField;
  std::vector<MainPicture> out;
  for (int a = 0; a < kAnimCount; ++a) {
    const AnimSpec& s = kAnims[a];
    // The stride is the size of one frame: 2 planes of 16 by 10 pixels take 40 bytes, and 8 such
    // frames end at 320, where the next animation begins.
    addRun(out, {0, s.offset, s.planes * s.width * s.height / 8, s.frameCount, s.width, s.height, s.planes, P::Zero,
                 F::Anims, a});
  }
  for (int m = 0; m < kMaskCount; ++m) {
    const MaskSpec& s = kMasks[m];
    // A row of 16 pixels in one plane takes 2 bytes, hence twice the height.
    addRun(out, {1, s.offset, 2 * s.height, s.frameCount, s.width, s.height, 1, P::Zero, F::Masks, m});
  }
  // Stored backwards: index 0 is at 380 and index 9 at 308, right after the explosion mask, which
  // ends there.
  addRun(out, {1, 380, -8, 10, 8, 8, 1, P::Zero, F::CountdownDigits});
  // The panel digits interleave: units glyph i, then tens glyph i.
  for (int i = 0; i < 10; ++i) {
    out.push_back({2, 6400 + 16 * i, 8, 8, 1, P::Zero, F::UnitsDigits, 0, i});
    out.push_back({2, 6408 + 16 * i, 8, 8, 1, P::Zero, F::TensDigits, 0, i});
  }
  // The pictures of this section follow each other without gaps: the background takes 320 * 104 *
  // 2 / 8 = 8320 bytes, which is the logo's offset. A changed size therefore shifts the offsets
  // after it.
  addRun(out, {3, 0, 0, 1, 320, 104, 2, P::Raw, F::Background});
  addRun(out, {3, 8320, 0, 1, 632, 94, 4, P::Low, F::Logo});
  addRun(out, {3, 38024, 3660, 6, 120, 61, 4, P::Low, F::MenuSigns});
  addRun(out, {3, 59984, 0, 1, 64, 31, 4, P::Raw, F::MusicSymbol});
  addRun(out, {3, 60976, 0, 1, 64, 31, 4, P::Raw, F::EffectsSymbol});
  // Each list has 8 frames of 192 bytes, so list k starts at 1536 * k, and the seventh ends at
  // 10752, where the scroller begins.
  for (int k = 0; k < 7; ++k) addRun(out, {4, 1536 * k, 192, 8, 32, 12, 4, P::Raw, F::BlinkAnims, k});
  addRun(out, {4, 10752, 384, 16, 48, 16, 4, P::Zero, F::ScrollerLeft});
  addRun(out, {4, 16896, 384, 16, 48, 16, 4, P::Zero, F::ScrollerRight});
  addRun(out, {4, 23040, 0, 1, 16, 16, 4, P::Zero, F::ScrollerTile});
  addRun(out, {4, 23168, 972, 4, 72, 27, 4, P::Raw, F::RatingSigns});
  // The 94 glyphs cover characters 33 to 126.
  addRun(out, {4, 27056, 96, 94, 16, 16, 3, P::Zero, F::MenuFont});
  addRun(out, {6, 0, 0, 1, 320, 40, 4, P::Raw, F::Panel});
  // The font starts where the panel ends, at 320 * 40 * 4 / 8 = 6400. Its 38 glyphs are the
  // percent sign, ten digits, the dash and 26 letters.
  addRun(out, {6, 6400, 48, 38, 8, 16, 3, P::Zero, F::PanelFont});
  return out;
}

// Data is MainData (lists grow) or const MainData (null when missing).
template <class Data>
auto locate(Data& data, const MainPicture& p) -> decltype(&data.logo) {
  const auto index = static_cast<size_t>(p.index);
  // Finds the element in a vector or an array alike, and gives null when the index is past the
  // end.
  auto in = [&](auto& list) -> decltype(&data.logo) {
    // std::array has no resize, so only the vectors of a non-const MainData can grow; the other
    // cases fall through to the bounds check.
    if constexpr (!std::is_const_v<Data> && requires { list.resize(index); }) {
      // Lists never shrink here: index 7 on an empty list makes 8 entries. Growing may move the
      // bitmaps, so references into the same list do not stay valid across calls.
      if (list.size() <= index) list.resize(index + 1);
    }
    return index < list.size() ? &list[index] : nullptr;
  };
  // clang-format off
  switch (p.field) {
    // The list number is not checked, so it must be one that the layout gave out.
    case MainField::Anims: return in(data.anims[static_cast<size_t>(p.list)]);
    case MainField::Masks: return in(data.masks[static_cast<size_t>(p.list)]);
    case MainField::CountdownDigits: return in(data.countdownDigits);
    case MainField::UnitsDigits: return in(data.unitsDigits);
    case MainField::TensDigits: return in(data.tensDigits);
    case MainField::Background: return &data.background;
    case MainField::Logo: return &data.logo;
    case MainField::MenuSigns: return in(data.menuSigns);
    case MainField::MusicSymbol: return &data.musicSymbol;
    case MainField::EffectsSymbol: return &data.effectsSymbol;
    case MainField::BlinkAnims: return in(data.blinkAnims[static_cast<size_t>(p.list)]);
    case MainField::ScrollerLeft: return in(data.scrollerLeft);
    case MainField::ScrollerRight: return in(data.scrollerRight);
    case MainField::ScrollerTile: return &data.scrollerTile;
    case MainField::RatingSigns: return in(data.ratingSigns);
    case MainField::MenuFont: return in(data.menuFont);
    case MainField::Panel: return &data.panel;
    case MainField::PanelFont: return in(data.panelFont);
  }
  // clang-format on
  return nullptr;
}

}  // namespace

// The enum value is the table index, so the table rows must keep the order of Anim.
const AnimSpec& animSpec(Anim anim) { return kAnims[static_cast<int>(anim)]; }
const MaskSpec& maskSpec(MaskId mask) { return kMasks[static_cast<int>(mask)]; }

const std::vector<MainPicture>& mainDataLayout() {
  // Built on the first call and then shared, so the returned reference stays valid.
  static const std::vector<MainPicture> layout = buildLayout();
  return layout;
}

// The picture must come from the layout, whose indexes stay within the fixed arrays; for an index
// beyond one of them locate gives null, which cannot be dereferenced.
Bitmap& pictureIn(MainData& data, const MainPicture& picture) { return *locate(data, picture); }

// The const data selects the version of locate that does not grow the lists.
const Bitmap* findPicture(const MainData& data, const MainPicture& picture) { return locate(data, picture); }

void applyProcessing(Bitmap& bitmap, Processing processing) {
  switch (processing) {
    case Processing::Zero:
      zeroToTransparent(bitmap);
      break;
    case Processing::Low:
      for (uint8_t& p : bitmap.pixels) {
        // The test is on the decoded colour index: 7 turns transparent and 8 stays.
        if (p <= 7) p = kTransparent;
      }
      break;
    case Processing::Raw:
      // Colour 0 stays an opaque pixel here.
      break;
  }
}

}  // namespace quib
