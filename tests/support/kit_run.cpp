// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/kit_run.h"

namespace quib::test {

// Arguments are appended as given; quoting is the caller's job.
KitRun kit(const std::string& arguments) { return runCommand(std::string(QUIB_KIT) + " " + arguments); }

}  // namespace quib::test
