// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/files.h"

namespace quib::kit {

// Raw deflate data (one final block with the fixed Huffman codes) of the
// bytes, with greedy matches found through a hash of three bytes. Flat
// artwork shrinks to a small fraction; nothing here needs more.
Bytes deflateFixed(const Bytes& input);

}  // namespace quib::kit
