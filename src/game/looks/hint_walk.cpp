/*
 * Answers a hint request by walking the panels from position_, listing each one's missing cells
 * until a list is not empty. Those cells are then painted, the walk rewinds and one hint is spent.
 */
#include "game/looks/hint_walk.h"

#include "game/common/keys.h"

namespace tenon {

Object* HintWalk::hinttouch(const Solution& answer, const Services& services) {
  do {
    services.log.message(answerscriptpanel());
    services.log.message(mainscriptpanel());
    HadHint = services.store.getInt(kHadHintKey);
    // The dialog opens at exactly 0; a negative count ends the request silently.
    if (HadHint == 0) HintGetCanvas->setActive(true);
    if (HadHint <= 0) return nullptr;

    findMissingCells(answer, services.log);
    if (!hintcubelist.empty()) {
      Object& num1 = hintcolorchange();
      spendHint(services.store);
      return &num1;
    }
  } while (walkOn(answer));
  return nullptr;
}

void HintWalk::findMissingCells(const Solution& answer, Log& log) {
  const std::string inSolution = answerscriptpanel();
  const std::string onBoard = mainscriptpanel();
  hintcubelist.clear();
  for (int cell = 0; cell < cells_.size(); ++cell) {
    if (answer.cubematch[cell] != inSolution || cells_.cube[cell].match == onBoard || looks_.isHinted(cell)) continue;
    if (cell == 2) log.message("hintcube2color == 0");
    hintcubelist.push_back(cell);
  }
}

Object& HintWalk::hintcolorchange() {
  // The walk is bounded by kMostPanels, not by the stage's own table. Throwing here avoids an
  // index past its end, before anything is painted or spent.
  if (position_ > panels_.size()) throw StepError("Missing object " + inQuotes(kPanelRootName(position_)));
  Object& num1 = panels_[position_].obj->below(kBlockPath(1));
  const Look look = highlightOf(num1);
  for (const int cell : hintcubelist) looks_.hint(cell, look);
  rewind();
  return num1;
}

void HintWalk::spendHint(Store& store) {
  store.setInt(kHadHintKey, --HadHint);
  HintTextNum->text = std::to_string(HadHint);
}

bool HintWalk::walkOn(const Solution& answer) {
  if (answerscriptpanel() == answer.lastanswerscriptpanel || position_ == kMostPanels) {
    rewind();
    return false;
  }
  ++position_;
  // When hinttouchok is set, the request ends here but position_ stays advanced, so the next
  // request resumes at that panel.
  return hinttouchok == 0;
}

void HintWalk::rewind() {
  position_ = 1;
  hinttouchok = 0;
}

}  // namespace tenon
