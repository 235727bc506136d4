// On a panel's root: keeps the list of what the panel touches, and takes the preview off when it leaves the board.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace tenon {

class collidercheck : public Component {
 public:
  // The board is listed once for each contact, anything else once in all.
  std::vector<Ref<Object>> colList;     // in a scene whose name contains "Stage"
  std::vector<std::string> colListtag;  // in one whose name contains "Shape", where the tag "Cube" is the board

  bool touchesBoard() const;

  void firstFrame() override;
  void contactEnter(Object& other) override;
  void contactExit(Object& other) override;

 private:
  enum class Tracking { kNothing, kByObject, kByTag };

  Tracking colliderpattern = Tracking::kNothing;
  Ref<Object> MainCube;
};

}  // namespace tenon
