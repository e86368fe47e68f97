// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/preview_screen.h"

#include <string>

#include "data/terrain.h"
#include "frontend/frontend.h"
#include "frontend/menu_draw.h"

namespace quib {

// Maps keys and clicks on the preview to loading another level, opening the level list or starting
// play, and draws the figures, skills and picture of the level now loaded. The keys change the
// level through the frontend's loadLevel, and the drawing methods read currentLevel anew each
// time, so this class holds no copy that could go stale. Rating and number count from 0 and wrap
// at both ends, which makes all ratings one ring of levels. The readouts option, toggled here,
// decides whether the skill rows are drawn.
void PreviewScreen::keyDown(const InputEvent& event) {
  Frontend& f = frontend;
  const int rating = f.rating;
  const int levelNumber = f.levelNumber;
  switch (event.key) {
    case Key::Return:
    case Key::Space:
      f.startPlaying();
      break;
    case Key::Right:
    case Key::Down:
      if (levelNumber < kLevelsPerRating - 1) {
        f.loadLevel(rating, levelNumber + 1);
      } else {
        f.loadLevel((rating + 1) % kRatings, 0);
      }
      break;
    case Key::Left:
    case Key::Up:
      if (levelNumber > 0) {
        f.loadLevel(rating, levelNumber - 1);
      } else {
        // Adding kRatings before the remainder keeps the dividend from going negative: with four
        // ratings, going back from rating 0 gives (0 + 4 - 1) % 4 = 3, and its last level is
        // loaded.
        f.loadLevel((rating + kRatings - 1) % kRatings, kLevelsPerRating - 1);
      }
      break;
    case Key::PageDown:
      f.loadLevel((rating + 1) % kRatings, 0);
      break;
    case Key::PageUp:
      f.loadLevel((rating + kRatings - 1) % kRatings, 0);
      break;
    case Key::L:
      f.units.levels.open();
      break;
    case Key::I:
      f.options.readouts = !f.options.readouts;
      break;
    case Key::Escape:
      f.goToMenu();
      break;
    default:
      break;
  }
}

void PreviewScreen::clickAt(int, int, MouseButton) { frontend.startPlaying(); }

void PreviewScreen::drawScreen() {
  Frontend& f = frontend;
  const Level& l = f.currentLevel;
  f.drawMenuTextCentered(100, format("Level %d", f.levelNumber + 1) + "  " + l.title);
  f.drawMenuTextCentered(140, format("Number of Trudgels %d", l.trudgelCount));
  // A level without trudgels shows 0% instead of dividing by zero. The division drops the
  // fraction, so 1 of 3 reads 33%.
  f.drawMenuTextCentered(160, format("%d%% To Be Saved", l.trudgelCount ? l.saveCount * 100 / l.trudgelCount : 0));
  f.drawMenuTextCentered(180, format("Release Rate %d", l.releaseRate));
  f.drawMenuTextCentered(200, format("Time %d Minute", l.timeLimit) + (l.timeLimit == 1 ? "" : "s"));
  f.drawMenuTextCentered(220, std::string("Rating  ") + ratingName(f.rating));
  f.drawMenuTextCentered(272, "Press mouse button to continue");
  if (f.options.readouts) drawSkills();
}

// The eight skills the level gives, in two rows of four below the last line.
void PreviewScreen::drawSkills() {
  static constexpr std::array<const char*, kSkillCount> kNames{"CLIMBER", "FLOATER", "BOMBER", "BLOCKER",
                                                               "BUILDER", "BASHER",  "MINER",  "DIGGER"};
  constexpr int kPerRow = 4;
  constexpr int kCellWidth = 14 * kSmallCharWidth;  // "BLOCKER  99" and three spaces
  constexpr std::array<int, 2> kRowTops{300, 318};
  Frontend& f = frontend;
  for (int s = 0; s < kSkillCount; ++s) {
    // % and * bind equally and from the left, so this is (s % 4) cells in from the left edge of a
    // centred row. Skill 5 lands in column 1 of the second row.
    const int x = (kMenuWidth - kPerRow * kCellWidth) / 2 + s % kPerRow * kCellWidth;
    const int y = kRowTops[static_cast<size_t>(s / kPerRow)];
    const std::string name = kNames[static_cast<size_t>(s)];
    drawSmallText(f.menuScreen, f.mainData.panelFont, x, y, name, ui::kGrey);
    const std::string count = std::to_string(f.currentLevel.skills[static_cast<size_t>(s)]);
    // Counts are right-aligned: one or two digits both end three characters before the cell does,
    // which leaves the gap to the next name.
    drawSmallText(f.menuScreen, f.mainData.panelFont, x + kCellWidth - 3 * kSmallCharWidth - smallTextWidth(count), y,
                  count, ui::kYellow);
  }
}

void PreviewScreen::drawOverImage(uint32_t* image) {
  const Frontend& f = frontend;
  if (!f.graphicSet) return;
  const Bitmap picture = renderLevelPreview(f.currentLevel, *f.graphicSet, f.specialSet.get());
  const std::array<uint32_t, 16> colours =
      packPalette(levelPalette(f.specialSet ? f.specialSet->colours : f.graphicSet->vgaPreview));
  for (int i = 0; i < 64; ++i) {
    // Both axes keep two pixels of every five: rows 0, 1, 2, 3 read picture rows 0, 2, 5, 7, and
    // the last, 63, reads 157. A picture smaller than 1600 by 160 leaves the rest of the image
    // untouched.
    const int py = i * 160 / 64;
    if (py >= picture.height) break;
    uint32_t* dst = image + static_cast<size_t>(16 + i) * kMenuWidth;
    for (int j = 0; j < kMenuWidth; ++j) {
      const int px = j * 1600 / 640;
      if (px < picture.width) dst[j] = colours[picture.at(px, py) & 15];
    }
  }
}

}  // namespace quib
