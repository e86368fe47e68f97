// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/texts.h"

namespace quib {

// The extern declaration in texts.h gives this const array external linkage; without that include
// it would be private to this file. The length is part of the type there, so adding a line means
// changing both places.
const std::array<const char*, 8> kCredits{
    "Quibrant - by the Quibrant team", "Programmed by the Quibrant team", "Trudgels animated by the team",
    "Pixel art drawn by our own code", "Tunes composed by the team",      "PC music on our own FM driver",
    "Free software - share and enjoy", "Quibrant - free native engine",
};

// The same type as a HelpPage, 13 lines. The keys are padded with spaces to 18 characters so that
// the explanations start in one column, which holds only in a fixed-width font.
const std::array<const char*, 13> kLines{
    "Controls",
    "",
    "Click trudgel     Assign skill",
    "F3-F10 or 1-8     Select skill",
    "F1 F2 or - +      Release rate",
    "P or F11          Pause",
    "F or 2x tap TIME  Fast forward",
    "F12 twice         Nuke",
    "Arrows or edges   Scroll",
    "Right button      Prefer walkers",
    "M / X             Music / effects",
    "Esc               End level",
    "Alt+Enter         Full screen",
};

// Short pages are filled up with empty strings because an omitted element would be a null pointer,
// not a blank line. The skill page follows the order of the Skill enum: key 1 stands beside
// Climber, value 0, and key 8 beside Digger, value 7.
const std::array<HelpPage, 3> kMoreHelp{{
    {
        "More play keys",
        "",
        "Shift+F           Turbo, 16 times",
        "S                 Slow motion",
        ". while paused    One frame on",
        ", while paused    One frame back",
        "Backspace         One second back",
        "Ctrl+R            Restart level",
        "Mouse wheel       Skill left/right",
        "T in a replay     Take over",
        "I                 Readouts",
        "H or H sign       Hint",
        "",
    },
    {
        "Skill keys",
        "",
        "1 or F3           Climber",
        "2 or F4           Floater",
        "3 or F5           Bomber",
        "4 or F6           Blocker",
        "5 or F7           Builder",
        "6 or F8           Basher",
        "7 or F9           Miner",
        "8 or F10          Digger",
        "",
        "",
        "",
    },
    {
        "Menu and screens",
        "",
        "L                 Levels",
        "O                 Options",
        "R (levels/result) Replays",
        "Del in replays    Delete one",
        "PgUp PgDn         Rating",
        "F2                Access code",
        "F3                Sound",
        "Esc               Back",
        "H in replays      Played with hints",
        "",
        "",
    },
}};

// Indexed by resultMessage, so the order must match its return values 0 to 8. With 50 needed, 49
// rescued gives index 4, the "so near" pair, and 50 gives index 5. The two strings of a pair are
// drawn as separate lines, 16 pixels apart.
const std::array<std::array<const char*, 2>, 9> kMsg{{
    {"ROCK BOTTOM! I hope for your sake", "that you nuked that level."},
    {"Better rethink your strategy before", "you try this level again!"},
    {"A little more practice on this level", "is definitely recommended."},
    {"You got pretty close that time.", "Now try again for that few % extra."},
    {"OH NO, So near and yet so far (teehee)", "Maybe this time....."},
    {"RIGHT ON. You can't get much closer", "than that. Let's try the next...."},
    {"That level seemed no problem to you on", "that attempt. Onto the next...."},
    {"You totally stormed that level!", "Let's see if you can storm the next..."},
    {"Superb! You rescued every trudgel on", "that level. Can you do it again....?"},
}};

}  // namespace quib
