/*
 * Supplies the settings path from SDL's per-user folder, or the working folder when SDL has none,
 * for loading and saving without a path.
 */
#include <SDL3/SDL.h>

#include "app/config.h"

namespace quib {

std::string configPath() {
  char* pref = SDL_GetPrefPath("quibrant", "quibrant");
  if (!pref) return "quibrant.cfg";
  std::string path = std::string(pref) + "config.txt";
  SDL_free(pref);
  return path;
}

Config loadConfig() { return loadConfig(configPath()); }

void saveConfig(const Config& config) { saveConfig(config, configPath()); }

}  // namespace quib
