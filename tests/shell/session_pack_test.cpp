// SPDX-License-Identifier: GPL-3.0-or-later
// A pack chosen on the options screen: the session plays it, the shell never
// hears of it.

#include <gtest/gtest.h>

#include "data/level_layout.h"
#include "data/level_save.h"
#include "data/levelpack.h"
#include "frontend/editor_pack.h"
#include "shell/session.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib::test {
namespace {

// Builds a pack with one altered level, starts a session on the free data set and then asks for
// that pack through the frontend's requests. takeRequests carries out the folder change itself and
// hands back only what the shell must do, here the full screen request. The pack must then be the
// session's folder and, after finish, the remembered one.
TEST(SessionPack, APackAskedForIsPlayedAndRemembered) {
  TempDir pref;
  const std::string prefDir = pref.path() + "/";
  Bytes record = packLevelRecord(LevelPack(freeDataFolder()), 1, 2).bytes();
  // The changed counter marks the record: reading 61 back from level 1, 2 at the end shows that
  // the pack's level is loaded.
  record[levelRecord::counterByte(levelRecord::kTrudgels)] = 61;
  const std::string pack = packPath(prefDir, "PLAYED");
  saveLevelToPack(freeDataFolder(), pack, 1, 2, record);

  SessionSetup setup;
  setup.prefDir = prefDir;
  setup.openAudio = false;
  Session session(setup);
  StartOptions options;
  options.data = freeDataFolder();
  session.configure(options);
  ASSERT_EQ(session.start(), StartResult::Running);
  session.frontend()->addRequest({ShellRequest::Kind::PlayFolder, 0, pack});
  session.frontend()->addRequest({ShellRequest::Kind::FullScreen, 1});
  const std::vector<ShellRequest> forShell = session.takeRequests();
  ASSERT_EQ(forShell.size(), 1u);
  EXPECT_EQ(forShell[0].kind, ShellRequest::Kind::FullScreen);
  EXPECT_EQ(session.folder(), pack);
  EXPECT_EQ(session.frontend()->pack.level(1, 2).trudgelCount, 61);
  session.finish();
  EXPECT_EQ(session.settings().data, pack);
}

}  // namespace
}  // namespace quib::test
