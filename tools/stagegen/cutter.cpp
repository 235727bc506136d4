#include "stagegen/cutter.h"

#include <algorithm>
#include <cstdlib>

#include "stagegen/rules.h"
#include "stagegen/solver.h"

namespace tenon {
namespace {

// A cut's flaws are weighed in the units of difficulty: a flaw of kBit is as bad as missing the goal by a bit.
constexpr int kForbidden = 20 * kBit;
constexpr int kOddSizeFlaw = kBit;
constexpr int kPlainBoxFlaw = kBit * 6 / 10;
constexpr int kOverlongFlaw = kBit / 5;
constexpr int kStraggleFlaw = kBit / 10;

// The tray shrinks all panels to suit the longest diagonal, so none should pass that of a 4 x 2 x 2 box.
constexpr int kHandyDiagonalSquared = 24;
constexpr int kSizeSpread = 2;
constexpr int kFewestHandyBlocks = 3;

constexpr int kStepsPerCell = 60;
// A step for the worse is taken if it is no worse than this, which falls to nothing in the course of the search.
constexpr int kFirstTolerance = kBit / 2;
constexpr int kPerfect = kBit / 5;
constexpr int kAcceptable = kBit * 3 / 2;

// Starts from a random cut and improves it by handing single cells from one panel to the next.
class Cutter {
 public:
  Cutter(const Solid& board, CutGoal goal, Random& random)
      : board_(board), solver_(board), goal_(goal), random_(random), owners_(board.size(), kNobody) {
    growPanels();
    for (int panel = 0; panel < goal.panels; ++panel) ratings_.push_back(rate(cellsOf(panel)));
  }

  std::optional<std::vector<Solid>> search() {
    std::optional<std::vector<Solid>> best;
    int bestCost = kAcceptable;
    const int steps = kStepsPerCell * static_cast<int>(board_.size());
    for (int step = 0; step < steps && bestCost > kPerfect; ++step) {
      if (!tryHandOver(kFirstTolerance * (steps - step) / steps) || cost() >= bestCost) continue;
      if (!solver_.hasOneSolution(panels())) continue;
      best = panels();
      bestCost = cost();
    }
    return best;
  }

 private:
  static constexpr int kNobody = -1;

  struct Rating {
    int difficulty;
    int flaws;
  };

  void growPanels() {
    for (int panel = 0; panel < goal_.panels; ++panel) owners_[panel] = panel;
    random_.shuffle(owners_);
    while (std::find(owners_.begin(), owners_.end(), kNobody) != owners_.end()) {
      const int cell = random_.below(board_.size());
      if (owners_[cell] == kNobody) owners_[cell] = ownerBeside(cell);
    }
  }

  // The owner on a random side of `cell`.
  int ownerBeside(int cell) {
    const int neighbour = solver_.indexOf(board_[cell] + kFaceSteps[random_.below(kFaceSteps.size())]);
    return neighbour < 0 ? kNobody : owners_[neighbour];
  }

  // Gives a random cell to a neighbouring panel, and takes it back if that costs more than `tolerance`.
  bool tryHandOver(int tolerance) {
    const int cell = random_.below(board_.size());
    const int giver = owners_[cell];
    const int taker = ownerBeside(cell);
    if (taker == kNobody || taker == giver) return false;
    owners_[cell] = taker;
    if (rerate(giver, taker, cost() + tolerance)) return true;
    owners_[cell] = giver;
    return false;
  }

  // Takes on the two panels' new ratings, unless the giver has fallen apart or the cost would pass `limit`.
  bool rerate(int giver, int taker, int limit) {
    const Solid rest = cellsOf(giver);
    if (rest.empty() || !isConnected(rest)) return false;
    const std::vector<Rating> before = ratings_;
    ratings_[giver] = rate(rest);
    ratings_[taker] = rate(cellsOf(taker));
    if (cost() <= limit) return true;
    ratings_ = before;
    return false;
  }

  Rating rate(const Solid& panel) const { return {solver_.difficulty(panel), flawsOf(panel)}; }

  int flawsOf(const Solid& panel) const {
    const Bounds bounds = boundsOf(panel);
    const int blocks = static_cast<int>(panel.size());
    const int mean = (static_cast<int>(board_.size()) + goal_.panels / 2) / goal_.panels;
    const Range usualBlocks{std::max(mean - kSizeSpread, kFewestHandyBlocks), mean + kSizeSpread};
    return kForbidden * (kPanelBlocks.excess(blocks) + std::max(bounds.longestSide() - kMaxPanelLength, 0)) +
           kOddSizeFlaw * usualBlocks.excess(blocks) + (bounds.volume() == blocks ? kPlainBoxFlaw : 0) +
           kOverlongFlaw * std::max(lengthSquared(bounds.size) - kHandyDiagonalSquared, 0) +
           kStraggleFlaw * std::max(bounds.volume() - 2 * blocks - 2, 0);
  }

  int cost() const {
    Rating sum{};
    for (const Rating& rating : ratings_) sum = {sum.difficulty + rating.difficulty, sum.flaws + rating.flaws};
    return sum.flaws + std::abs(sum.difficulty - goal_.difficulty);
  }

  Solid cellsOf(int panel) const {
    Solid cells;
    cells.reserve(kPanelBlocks.high);
    for (size_t cell = 0; cell < board_.size(); ++cell) {
      if (owners_[cell] == panel) cells.push_back(board_[cell]);
    }
    return cells;
  }

  std::vector<Solid> panels() const {
    std::vector<Solid> all(goal_.panels);
    for (size_t cell = 0; cell < board_.size(); ++cell) all[owners_[cell]].push_back(board_[cell]);
    return all;
  }

  const Solid& board_;
  Solver solver_;
  CutGoal goal_;
  Random& random_;
  std::vector<int> owners_;      // The panel of each cell.
  std::vector<Rating> ratings_;  // One for each panel.
};

}  // namespace

std::optional<std::vector<Solid>> cutBoard(const Solid& board, CutGoal goal, Random& random) {
  return Cutter(board, goal, random).search();
}

}  // namespace tenon
