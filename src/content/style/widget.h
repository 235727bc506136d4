// A flat object under construction. Its calls chain, so that a screen's builder reads like the tree that it builds.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tenon {

inline constexpr Vec2 kTopEdge{0.f, 1.f};
inline constexpr Vec2 kBottomEdge{0.f, -1.f};
inline constexpr Vec2 kLeftEdge{-1.f, 0.f};
inline constexpr Vec2 kRightEdge{1.f, 0.f};
inline constexpr Vec2 kAcross{1.f, 0.f};
inline constexpr Vec2 kAllOver{1.f, 1.f};

// What a button does, and the name under which a tool knows it.
struct Handler {
  std::string name;
  std::function<void()> run;
};

template <class T>
Handler bound(std::string name, T& component, void (T::*member)()) {
  return {std::move(name), [target = Ref{component}, member] { (*target.*member)(); }};
}

class Widget {
 public:
  explicit Widget(Object& object) : object_(&object) {}
  static Widget canvas(Object& object, Vec2 designSize, int order);

  Object& object() const { return *object_; }
  template <class T>
  T& get() const {
    return object_->get<T>();
  }

  // Gives the new child.
  Widget child(std::string name, Vec2 position = {}, Vec2 size = {}) const;

  // Each of these gives this widget again.
  Widget pinned(Vec2 edge) const;
  Widget stretched(Vec2 share) const;
  Widget scaled(float scale) const;
  Widget hidden() const;
  Widget plate(Color color, float cornerRadius = 0.f) const;
  // A plate with ends as round as they can be: a pill or a disc.
  Widget pill(Color color) const;
  Widget softened(float width) const;
  Widget outlined(float width) const;
  Widget icon(Shape shape, Color color) const;
  Widget text(std::string text, float size, Color color, Align align = Align::kCentre) const;
  // Text in the lighter weight, for whole sentences.
  Widget prose(std::string text, float size, Color color, Align align = Align::kCentre) const;
  Widget onTap(Handler handler) const;
  // Keeps a press from the buttons behind it.
  Widget shield() const;
  // Keeps a press from the blocks and the tray behind it.
  Widget solid() const;

 private:
  Object* object_;
};

}  // namespace tenon
