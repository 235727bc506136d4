/*
 * Makes bursts of confetti by way of a template under an inactive parent. On its first frame a
 * burst creates its flakes and sets the timer that will destroy it. From then on each frame moves
 * and turns the flakes, each by its own velocity, tumble and weight. Movement is counted in
 * frames, the lifetime in seconds.
 */
#include "content/stage_scene/confetti.h"

#include <random>

#include "content/style/scenery.h"
#include "content/style/theme.h"

namespace tenon {
namespace {

constexpr int kFlakeCount = 150;
constexpr Vec3 kFlakeSize{0.17f, 0.11f, 0.02f};
constexpr float kLifeSeconds = 8.f;
// By the frame.
constexpr Vec3 kLeastThrow{-0.2f, -0.12f, 0.14f};
constexpr Vec3 kGreatestThrow{0.2f, 0.12f, 0.5f};
constexpr Vec3 kGravity{0.f, -0.0026f, 0.f};
constexpr float kDrag = 0.945f;
constexpr float kFastestTumble = 9.f;

class ConfettiBurst : public Component {
 public:
  std::unique_ptr<Component> copy() const override { return std::make_unique<ConfettiBurst>(*this); }

  void firstFrame() override {
    // The flakes take the panel colours in turn, leaving out the last one.
    for (int i = 0; i < kFlakeCount; ++i) addFlake(theme::kPanelColors[i % (theme::kPanelColors.size() - 1)]);
    wait(kLifeSeconds, [this] { world().destroy(object()); });
  }

  void everyFrame() override {
    for (Flake& flake : flakes_) {
      // Drag and gravity settle at a steady fall of 0.0026 / (1 - 0.945), about 0.047 a frame at
      // weight 1. Heavier flakes fall faster in proportion.
      flake.velocity = flake.velocity * kDrag + kGravity * flake.weight;
      flake.object->moveBy(flake.velocity);
      flake.object->setLocalRotation(flake.tumble * flake.object->localRotation());
    }
  }

 private:
  struct Flake {
    Ref<Object> object;
    Vec3 velocity;
    Quat tumble;
    float weight;
  };

  void addFlake(Color color) {
    Object& flake = addBox(object(), "Flake", {}, 1.f, {kWhite, color});
    flake.setLocalScale(kFlakeSize);
    flake.setLocalEulerAngles(between(Vec3{0.f}, Vec3{360.f}));
    flakes_.push_back({flake, object().rotation() * between(kLeastThrow, kGreatestThrow),
                       fromEuler(between(Vec3{-kFastestTumble}, Vec3{kFastestTumble})), between(0.9f, 1.4f)});
  }

  float between(float low, float high) { return std::uniform_real_distribution{low, high}(random_); }
  Vec3 between(Vec3 low, Vec3 high) { return {between(low.x, high.x), between(low.y, high.y), between(low.z, high.z)}; }

  std::vector<Flake> flakes_;
  // Starts from the default seed, so the throws are the same from run to run.
  std::minstd_rand random_;
};

}  // namespace

Object& addConfettiTemplate(World& world) {
  Object& templates = world.create("Templates");
  // The parent is switched off and the confetti object's own flag is left alone.
  templates.setActive(false);
  return templates.addChild("Confetti").add<ConfettiBurst>().object();
}

}  // namespace tenon
