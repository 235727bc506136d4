// A window, its object's `Rect`, onto a taller child that is dragged up and down and glides on when let go.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

class ScrollView : public Component {
 public:
  explicit ScrollView(Object& content) : content_(content) {}

  // A finger holds the content, moves it by canvas units once a frame, and lets go.
  void grab();
  void drag(float rise);
  void letGo() { held_ = false; }
  // Whether it moves so fast that a press is meant to stop it rather than to tap.
  bool rushing() const;

  void everyFrame() override;

 private:
  void scrollBy(float rise);

  Ref<Object> content_;
  float offset_ = 0.f;  // how much of the content lies above the window
  float speed_ = 0.f;
  bool held_ = false;
};

}  // namespace tenon
