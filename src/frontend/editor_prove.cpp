// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's proof: the search the hint runs, from the start of the level
// as edited, so that its maker sees that it can be won and with what. The
// document's record is searched, not the saved file.

#include <cstdio>

#include "frontend/editor_screen.h"
#include "frontend/frontend.h"
#include "solver/skill_words.h"

namespace quib {

namespace {

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f S", s);
  return text;
}

std::string capitals(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

void EditorScreen::prove() {
  if (proving()) return;
  Frontend& f = frontend;
  const Game start(doc_->level(), *f.graphicSet, f.specialSet.get(), f.animSet, f.mainData);
  provedRecord_ = doc_->record();
  proof_.ask(start, 0, kProofSeconds, Hint::backgroundJobs());
  message = "PROVING, AT MOST " + std::to_string(static_cast<int>(kProofSeconds)) + " S: ANY EDIT STOPS IT";
}

// Once a step, whatever the editor is doing: the search's answer taken when
// it comes.
void EditorScreen::stepProof() {
  stopProofIfEdited();
  if (!proving()) return;
  proof_.poll();
  if (proving()) return;
  const SearchResult& answer = proof_.answer();
  const std::string took = seconds(answer.progress.seconds);
  if (proof_.state() == Hint::State::NoWay) {
    message = "NO WIN FOUND IN " + took + (answer.exhausted ? ", EVERY TRY MADE" : "");
    return;
  }
  int used = 0;
  for (const int n : answer.used) used += n;
  int given = 0;
  for (int s = 0; s < kSkillCount; ++s) given += doc_->counter(kFirstSkillCounter + s);
  message = "PROVED IN " + took + ", USES " + capitals(skillsText(answer.used)) + " (" + std::to_string(used) + " OF " +
            std::to_string(given) + " GIVEN)";
  testReplay = answer.replay;
  testReplay->rating = openedRating_;
  testReplay->number = openedNumber_;
}

// The proof speaks of the record it was asked for; it also reads the sets
// that a change of ground replaces, so it ends before they go.
void EditorScreen::stopProofIfEdited() {
  if (!proving() || doc_->record() == provedRecord_) return;
  proof_.cancel();
  message = "THE PROOF STOPPED: THE LEVEL CHANGED";
}

}  // namespace quib
