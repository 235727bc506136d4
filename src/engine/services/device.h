// What the game may ask of the device that it runs on.
#pragma once

#include <glm/ext/vector_int2.hpp>
#include <string>

namespace tenon {

enum class Platform { kAndroid, kIos, kOther };
enum class Reachability { kNotReachable, kCarrierData, kLocalNetwork };

class Device {
 public:
  virtual ~Device() = default;

  virtual Platform platform() const = 0;
  virtual std::string model() const = 0;
  // A language tag such as "en-GB" or "ja".
  virtual std::string language() const = 0;
  // In logical pixels. Asked many times a frame.
  virtual glm::ivec2 screenSize() const = 0;
  // In device pixels.
  virtual glm::ivec2 resolution() const = 0;
  virtual Reachability reachability() const = 0;
  virtual void openUrl(const std::string& url) = 0;

  bool online() const { return reachability() != Reachability::kNotReachable; }
};

}  // namespace tenon
