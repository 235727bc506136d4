/*
 * Encodes a picture as PNG with stb, which hands its bytes to a callback that writes them to a
 * file stream.
 */
#include "host/offscreen/picture.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace tenon {

void writePng(const Picture& picture, const std::string& path) {
  // stb's own file output takes no notice of a full disk.
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const int encoded = stbi_write_png_to_func(write, &file, picture.size.x, picture.size.y, glm::u8vec4::length(),
                                             picture.pixels.data(), 0);
  // Closing flushes the buffered rest, so a failure there still shows in the check below.
  file.close();
  if (encoded == 0 || !file) throw std::runtime_error("cannot write " + path);
}

}  // namespace tenon
