/*
 * Builds the ad cards from widgets, on canvases that take the pointer and are kept when another
 * scene loads. The banner is a small card at the bottom edge, handed back hidden for its owner to
 * switch on. The interstitial and the video card both start from fullScreenCard, which lays down
 * the shielding backdrop and the close button, and then add their own content. The video card also
 * gets a Film, which counts frames, redraws the card from that count and reports when the end is
 * reached.
 */
#include "content/ads/ad_cards.h"

#include <array>

#include "content/style/controls.h"
#include "engine/core/time.h"
#include "engine/ui/rect.h"

namespace tenon {
namespace {

constexpr int kVideoFrames = framesIn(5.f);
constexpr Vec2 kProgressSize{220.f, 8.f};
// The close button and the unseen shield that replaces it both use this position and kCrossCorner,
// so the shield lies where the cross was.
constexpr Vec2 kCrossPosition{128.f, theme::kHeaderY};
constexpr Vec2 kCrossCorner = kTopEdge + kRightEdge;
// How long after the first tap of a double tap the second may come, and where it may land.
constexpr float kDoubleTapSeconds = 0.5f;
constexpr Vec2 kDoubleTapRoom{120.f};

// A square of four flat panels, row by row from the top; a digit is a panel.
constexpr int kEmblemSide = 4;
constexpr int kEmblemPanels = 4;
constexpr std::string_view kEmblem =
    "0001"
    "2011"
    "2231"
    "2333";

// The panel objects are made before any block, so that child(n) is panel n. Film depends on that
// order, and on the blocks hanging below their panel, to slide a panel as one piece.
Widget addEmblem(Widget parent, Vec2 position, float edge) {
  const Widget emblem = parent.child("Emblem", position);
  for (int panel = 0; panel < kEmblemPanels; ++panel) emblem.child("Panel");
  const float pitch = edge / kEmblemSide;
  for (int i = 0; i < kEmblemSide * kEmblemSide; ++i) {
    const int panel = kEmblem[i] - '0';
    // Centres the grid on the emblem, with rows running downwards. Block 7 is in column 3 of row
    // 1, so it lands at (3, -1) + (-1.5, 1.5) = (1.5, 0.5) pitches. With an edge of 136 the pitch
    // is 34, which makes that (51, 17).
    const Vec2 place = Vec2{glm::ivec2{i % kEmblemSide, -(i / kEmblemSide)}} + Vec2{-1.5f, 1.5f};
    Widget{emblem.object().child(panel)}
        .child("Block", place * pitch, Vec2{pitch * 0.92f})
        .plate(theme::kPanelColors[panel], pitch / 5.f);
  }
  return emblem;
}

void addAdMark(Widget parent, Vec2 position, Vec2 edge) {
  parent.child("AdMark", position, {28, 17})
      .pinned(edge)
      .plate(theme::kMuted, 5)
      .outlined(1)
      .text("Ad", 11, theme::kMuted);
}

Widget adCanvas(World& world, std::string name, Vec2 designSize, theme::Order order) {
  const Widget canvas = Widget::canvas(world.create(std::move(name)), designSize, order);
  canvas.get<Canvas>().takesPointer = true;
  world.keep(canvas.object());
  return canvas;
}

// Where the cross was, something unseen takes presses for a moment longer, since the stage's bulb lies beneath.
void catchSecondTap(World& world) {
  // Has the same design size and order as the card that has just closed, so that positions on the
  // two canvases match.
  const Widget canvas = adCanvas(world, "ClosedAd", theme::kMenuFrame, theme::kFullScreenAd);
  canvas.child("Cross", kCrossPosition, kDoubleTapRoom).pinned(kCrossCorner).shield();
  world.tasks().after(kDoubleTapSeconds, [&world, &object = canvas.object()] { world.destroy(object); });
}

Widget fullScreenCard(World& world, std::string name, std::function<void()> closed) {
  const Widget canvas = adCanvas(world, std::move(name), theme::kMenuFrame, theme::kFullScreenAd);
  canvas.child("Back", {}, theme::kMenuFrame + 2.f).stretched(kAllOver).plate(theme::kSkyBottom).shield();
  canvas.child("Glow", {0, 70}, {260, 260}).pill(theme::kGlow).softened(260);
  addAdMark(canvas, {-128, theme::kHeaderY}, kTopEdge + kLeftEdge);
  cornerButton(canvas, "Close", kCrossPosition, Shape::kClose)
      .pinned(kCrossCorner)
      .onTap({"ad.close", [&card = canvas.object(), closed = std::move(closed)] {
                card.world().destroy(card);
                catchSecondTap(card.world());
                closed();
              }});
  return canvas;
}

// The film: the emblem's panels slide home one after the other, over a countdown.
class Film : public Component {
 public:
  // The callback runs at most once: closing the card early destroys this component before the
  // count is full.
  explicit Film(std::function<void()> watchedToEnd) : watchedToEnd_(std::move(watchedToEnd)) {}

  void onCreate() override { showFrame(); }
  void everyFrame() override {
    // Once the count is full it stays there, which keeps watchedToEnd_ from being called again in
    // later frames.
    if (frame_ == kVideoFrames) return;
    if (++frame_ == kVideoFrames) watchedToEnd_();
    showFrame();
  }

 private:
  void showFrame() {
    const float played = static_cast<float>(frame_) / kVideoFrames;
    slidePanels(played);
    Object& bar = object().below("Progress/Played");
    // The bar is never shorter than it is high, so its ends stay round. Moving it by half the
    // missing length holds its left end still: at half time it is 114 wide and sits at -53, so it
    // begins at -110, as the full 220 does.
    bar.get<Rect>().size.x = glm::mix(kProgressSize.y, kProgressSize.x, played);
    bar.setLocalPosition({(bar.get<Rect>().size.x - kProgressSize.x) / 2.f, 0.f, 0.f});

    // Rounds up, so a single remaining frame still counts as one second. Zero comes only with the
    // last frame, the same one that calls watchedToEnd_.
    const int secondsLeft = (kVideoFrames - frame_ + kFramesPerSecond - 1) / kFramesPerSecond;
    object().below("Countdown").get<Text>().text =
        secondsLeft > 0 ? "Your hint in " + std::to_string(secondsLeft) : "Hint earned!";
    object().below("Advice").get<Text>().text =
        secondsLeft > 0 ? "Watch to the end to earn it." : "Close this ad to collect it.";
  }

  void slidePanels(float played) {
    constexpr std::array<Vec2, kEmblemPanels> kStarts{{{-14, 52}, {52, 14}, {-52, -14}, {14, -52}}};
    for (int panel = 0; panel < kEmblemPanels; ++panel) {
      // Gives a quarter of the film to each panel in turn. At 0.625 of the film, panel 2 gets
      // 0.625 * 4 - 2 = 0.5 and is halfway home; smoothstep clamps, so panel 3 still waits at its
      // start and panels 0 and 1 rest at home.
      const float arrived = glm::smoothstep(0.f, 1.f, played * kEmblemPanels - static_cast<float>(panel));
      object().below("Emblem").child(panel).setLocalPosition({kStarts[panel] * (1.f - arrived), 0.f});
    }
  }

  std::function<void()> watchedToEnd_;
  int frame_ = 0;
};

}  // namespace

Object& addBannerCard(World& world, Vec2 size) {
  const Widget canvas = adCanvas(world, "BannerAd", size, theme::kBannerAd).hidden();
  canvas.get<Canvas>().largestScale = 1.f;
  canvas.child("Shadow", {}, size + 8.f).pinned(kBottomEdge).plate(theme::kShadow).softened(14);
  const Widget card = canvas.child("Card", {}, size).pinned(kBottomEdge).plate(theme::kCard).shield();
  addEmblem(card, {-132, 0}, 34);
  card.child("Title", {-104, 8}).text("Stuck on a stage?", 15, theme::kText, Align::kLeft);
  card.child("Text", {-104, -10}).prose("Tap the bulb to see where a panel goes.", 12, theme::kMuted, Align::kLeft);
  addAdMark(card, {139, 10}, {});
  return canvas.object();
}

void openInterstitialCard(World& world) {
  const Widget card = fullScreenCard(world, "InterstitialAd", [] {});
  addEmblem(card, {0, 70}, 136);
  card.child("Title", {0, -56}).text("Tenon", 44, theme::kText);
  card.child("Text", {0, -112})
      .prose("420 stages, one solution each.\nShow a friend your favourite.", 16, theme::kMuted);
}

void openVideoCard(World& world, std::function<void()> watchedToEnd, std::function<void()> closed) {
  const Widget card = fullScreenCard(world, "RewardedAd", std::move(closed));
  addEmblem(card, {0, 70}, 136);
  card.child("Countdown", {0, -96}).text("", 26, theme::kText);
  card.child("Progress", {0, -134}, kProgressSize)
      .pill(theme::kCard)
      .child("Played", {}, kProgressSize)
      .pill(theme::kAccent);
  card.child("Advice", {0, -164}).prose("", 14, theme::kMuted);
  // Comes last because Film finds the emblem, the bar and both texts by their names, and fills in
  // the texts that were left empty above.
  card.object().add<Film>(std::move(watchedToEnd));
}

}  // namespace tenon
