/*
 * Wraps an object so that calls can add components to it and set their fields. A widget holds just
 * a pointer, so the copies that the calls return all act on the same object. Order matters in a
 * chain: `pinned`, `stretched` and `pill` use the Rect that `child` adds, while `softened` and
 * `outlined` use the Image from `plate`, `pill` or `icon`, which must come first.
 */
#include "content/style/widget.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/solid.h"

namespace tenon {

Widget Widget::canvas(Object& object, Vec2 designSize, int order) {
  object.add<Canvas>(designSize, order);
  return Widget{object};
}

Widget Widget::child(std::string name, Vec2 position, Vec2 size) const {
  Object& child = object_->addChild(std::move(name));
  child.setLocalPosition({position, 0.f});
  child.add<Rect>(size);
  return Widget{child};
}

Widget Widget::pinned(Vec2 edge) const {
  get<Rect>().pin = edge;
  return *this;
}

Widget Widget::stretched(Vec2 share) const {
  get<Rect>().stretch = share;
  return *this;
}

Widget Widget::scaled(float scale) const {
  object_->setLocalScale({scale, scale, 1.f});
  return *this;
}

Widget Widget::hidden() const {
  object_->setActive(false);
  return *this;
}

Widget Widget::plate(Color color, float cornerRadius) const {
  object_->add<Image>(Shape::kRectangle, color).cornerRadius = cornerRadius;
  return *this;
}

Widget Widget::pill(Color color) const {
  const Vec2 size = get<Rect>().size;
  // Half the shorter side: a track of 96 by 4 gets a radius of 2, a square of 48 a radius of 24
  // and so becomes a disc. The radius is fixed here and does not follow a later change of size.
  return plate(color, std::min(size.x, size.y) / 2.f);
}

Widget Widget::softened(float width) const {
  get<Image>().softness = width;
  return *this;
}

Widget Widget::outlined(float width) const {
  get<Image>().outline = width;
  return *this;
}

Widget Widget::icon(Shape shape, Color color) const {
  object_->add<Image>(shape, color);
  return *this;
}

Widget Widget::text(std::string text, float size, Color color, Align align) const {
  object_->add<Text>(std::move(text), size, color).align = align;
  return *this;
}

Widget Widget::prose(std::string text, float size, Color color, Align align) const {
  // `this->` is needed because the parameter `text` hides the method.
  this->text(std::move(text), size, color, align).get<Text>().weight = Weight::kMedium;
  return *this;
}

Widget Widget::onTap(Handler handler) const {
  object_->add<Button>(std::move(handler.name), std::move(handler.run));
  return *this;
}

Widget Widget::shield() const {
  object_->add<Shield>();
  return *this;
}

Widget Widget::solid() const {
  object_->add<Solid>();
  return *this;
}

}  // namespace tenon
