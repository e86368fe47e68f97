# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the level texts into the kit (freeLevelSources()).
file(GLOB texts "${INPUT}/*.txt")
set(body "")
foreach(text ${texts})
  get_filename_component(name "${text}" NAME)
  file(READ "${text}" content)
  string(APPEND body "      {\"${name}\", R\"level(${content})level\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Generated from tools/kit/levels.\n#include \"kit/freedata/levels.h\"\n\nnamespace quib {\n\nconst std::vector<LevelSource>& freeLevelSources() {\n  static const std::vector<LevelSource> sources = {\n${body}  };\n  return sources;\n}\n\n}  // namespace quib\n")
