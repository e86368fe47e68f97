// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/help_screen.h"

#include <string>

#include "frontend/frontend.h"
#include "frontend/menu_draw.h"
#include "frontend/texts.h"

namespace quib {

// Shows the help text one page at a time. Opening starts at page 0, a key or click advances the
// count, drawing picks the text by it, and going past the last page leads back to the menu.
static_assert(kHelpPages == 1 + kMoreHelp.size());

void HelpScreen::open() {
  page = 0;
  frontend.screen = Screen::Help;
}

void HelpScreen::turnPage() {
  if (++page >= kHelpPages) frontend.goToMenu();
}

void HelpScreen::drawScreen() {
  // The last page, 3, reads kMoreHelp[2].
  const HelpPage& lines = page == 0 ? kLines : kMoreHelp[static_cast<size_t>(page - 1)];
  for (size_t i = 0; i < lines.size(); ++i) frontend.drawMenuText(40, 40 + 20 * static_cast<int>(i), lines[i]);
  frontend.drawMenuTextCentered(320, "Press any key");
  const std::string number = std::to_string(page + 1) + "/" + std::to_string(kHelpPages);
  drawSmallText(frontend.menuScreen, frontend.mainData.panelFont, 600 - smallTextWidth(number), 40, number,
                ui::kLavender);
}

}  // namespace quib
