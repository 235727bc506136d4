/*
 * Picks from the scene's name whether contacts are tracked as objects or as tags, and then feeds
 * each contact event to the same two templates with the matching list. In a scene with neither
 * name both lists stay empty and touchesBoard is false.
 */
#include "game/board/collider_check.h"

#include <algorithm>

#include "game/board/main.h"

namespace tenon {
namespace {

const std::string kBoardTag = "Cube";

template <class Entry>
bool holds(const std::vector<Entry>& list, const Entry& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

template <class Entry>
void enter(std::vector<Entry>& list, const Entry& entry, const Entry& board) {
  // One entry for each board contact lets leave take them off singly: after two enters and one
  // exit the board is still listed.
  if (entry == board || !holds(list, entry)) list.push_back(entry);
}

template <class Entry>
void leave(std::vector<Entry>& list, const Entry& entry, const Entry& board, World& world) {
  // This happens at each board exit, even if other board contacts remain; Main's drag paints the
  // preview again while the panel fits.
  if (entry == board) Main::in(world).looks.cubenormalcolor();
  // Erasing the end iterator is undefined, so an entry that was not listed is skipped.
  if (holds(list, entry)) list.erase(std::find(list.begin(), list.end(), entry));
}

}  // namespace

bool collidercheck::touchesBoard() const { return holds(colList, MainCube) || holds(colListtag, kBoardTag); }

void collidercheck::firstFrame() {
  MainCube = world().find("MainCube");
  const std::string& nowscene = world().sceneName();
  if (nowscene.find("Stage") != std::string::npos) {
    colliderpattern = Tracking::kByObject;
  } else if (nowscene.find("Shape") != std::string::npos) {
    colliderpattern = Tracking::kByTag;
  }
}

void collidercheck::contactEnter(Object& other) {
  if (colliderpattern == Tracking::kByObject) enter(colList, Ref{other}, MainCube);
  if (colliderpattern == Tracking::kByTag) enter(colListtag, other.tag, kBoardTag);
}

void collidercheck::contactExit(Object& other) {
  if (colliderpattern == Tracking::kByObject) leave(colList, Ref{other}, MainCube, world());
  if (colliderpattern == Tracking::kByTag) leave(colListtag, other.tag, kBoardTag, world());
}

}  // namespace tenon
