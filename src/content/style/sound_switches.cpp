#include "content/style/sound_switches.h"

#include "content/style/controls.h"
#include "game/sound/sound_manager.h"

namespace tenon {
namespace {

// A switch is two buttons in one place, of which the one for its state is shown.
class SwitchFaces : public Component {
 public:
  SwitchFaces(Object& place, int SoundManager::Statics::*off) : place_(place), off_(off) {}

  void everyFrame() override {
    const bool off = world().statics<SoundManager::Statics>().*off_ != 0;
    place_->below("On").setActive(!off);
    place_->below("Off").setActive(off);
  }

 private:
  Ref<Object> place_;
  int SoundManager::Statics::*off_;
};

// Switches are kept up to date from the top, so that those of a hidden panel are right in its first picture.
Object& topOf(Object& object) { return object.parent() ? topOf(*object.parent()) : object; }

// The player that a scene brings may be a copy on its way out, so the handler looks the kept one up.
Handler playerHandler(World& world, const std::string& name, void (SoundManager::*member)()) {
  return {"SoundManager." + name, [&world, member] {
            if (SoundManager* player = SoundManager::Instance(world)) (player->*member)();
          }};
}

void addFaces(Widget place, Shape icon, const std::string& caption, Handler turnOff, Handler turnOn) {
  roundButton(place, "On", {}, icon, caption).onTap(std::move(turnOff));
  const Widget off = roundButton(place, "Off", {}, icon, caption).onTap(std::move(turnOn)).hidden();
  off.get<Image>().color = theme::kControl.withAlpha(0.4f);
  off.object().below("Icon").get<Image>().color = theme::kDisabled;
  off.child("Slash", {}, {30, 30}).icon(Shape::kSlash, theme::kText);
}

}  // namespace

void addSoundSwitches(Widget parent, Vec2 musicPosition, Vec2 effectsPosition) {
  World& world = parent.object().world();
  Object& top = topOf(parent.object());

  const Widget music = parent.child("Music", musicPosition);
  top.add<SwitchFaces>(music.object(), &SoundManager::Statics::bgmoff);
  addFaces(music, Shape::kMusic, "Music", playerHandler(world, "Bgmoff", &SoundManager::Bgmoff),
           playerHandler(world, "Bgmon", &SoundManager::Bgmon));

  const Widget effects = parent.child("Effects", effectsPosition);
  top.add<SwitchFaces>(effects.object(), &SoundManager::Statics::seoff);
  addFaces(effects, Shape::kSpeaker, "Sounds", playerHandler(world, "SEoff", &SoundManager::SEoff),
           playerHandler(world, "SEon", &SoundManager::SEon));
}

}  // namespace tenon
