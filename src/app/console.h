// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quib {

// A Windows program of the window kind starts with no standard output: when
// it was started from a console, this connects stdout and stderr to that
// console, so that --help and batch mode's messages are seen. Elsewhere, and
// when the output already goes somewhere (a pipe, a file), it does nothing.
void useParentConsole();

}  // namespace quib
