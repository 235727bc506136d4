#include "host/common/last_picture.h"

namespace tenon {

bool LastPicture::changeTo(const DrawList& picture) {
  if (known_ && picture == picture_) return false;
  picture_ = picture;
  keepTexts();
  known_ = true;
  return true;
}

// A draw list only views its texts, and the next frame may change them or take them away.
void LastPicture::keepTexts() {
  std::size_t count = 0;
  for (auto* flats : {&picture_.backdrop, &picture_.planes, &picture_.overlay}) {
    for (FlatDraw& flat : *flats) {
      auto* label = std::get_if<TextDraw>(&flat.figure);
      if (!label) continue;
      if (count == texts_.size()) texts_.emplace_back();
      label->text = texts_[count++].assign(label->text);
    }
  }
}

}  // namespace tenon
