#include "tools/gen/frame_numbering.h"

#include <algorithm>
#include <vector>

namespace qora::gen {

namespace {

constexpr int LargestNumber = 99999; // user numbers run 1 to 99999

// Where one item falls: its floor or storey and its place within it. Items
// come in file order, so keys never fall.
struct Place {
  int key = 0, local = 0;
};

// The smallest of 100, 1000, 10000 ... above every local number.
int strideAbove(const std::vector<Place> &places) {
  int largest = 0;
  for (const Place &p : places)
    largest = std::max(largest, p.local);
  int stride = 100;
  while (stride <= largest)
    stride *= 10;
  return stride;
}

// key * stride + local for every place; false when a number passes 99999.
bool numbersOf(const std::vector<Place> &places, std::vector<std::int32_t> &out) {
  const long stride = strideAbove(places);
  out.clear();
  for (const Place &p : places) {
    const long n = p.key * stride + p.local;
    if (n > LargestNumber) return false;
    out.push_back(std::int32_t(n));
  }
  return true;
}

// Members of one storey counted on; with gaps each group (a role, a wall
// plane) begins on a fresh ten, one number at least left free before it.
template <class Item, class GroupOf>
std::vector<Place> memberPlaces(const std::vector<Item> &items, bool gaps, GroupOf groupOf) {
  std::vector<Place> places;
  int storey = -1, group = -1, local = 0;
  for (const Item &m : items) {
    if (m.storey != storey) storey = m.storey, group = groupOf(m), local = 0;
    if (gaps && groupOf(m) != group) {
      group = groupOf(m);
      local = (local / 10 + 1) * 10;
    }
    places.push_back({storey, ++local});
  }
  return places;
}

int roleGroup(MemberRole r) {
  // Girders along y, end frames and inner beams, are numbered as one run.
  return r == MemberRole::SecondaryY ? int(MemberRole::GirderY) : int(r);
}

template <class Item> void assign(std::vector<Item> &items, const std::vector<std::int32_t> &n) {
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i].number = n[i];
}

template <class Item> void assignSequential(std::vector<Item> &items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i].number = std::int32_t(i + 1);
}

GenResult tooLarge(const char *what) {
  return {false, std::string("numbering by floor passes ") + std::to_string(LargestNumber) +
                     " for the " + what + " of this frame (try --numbering sequential)"};
}

} // namespace

bool numberingNamed(const std::string &name, Numbering &out) {
  static const std::pair<const char *, Numbering> names[] = {
      {"level", Numbering::LevelNodes},
      {"sequential", Numbering::Sequential},
      {"floor", Numbering::ByFloor},
      {"gaps", Numbering::Gaps},
  };
  for (auto [text, scheme] : names)
    if (name == text) {
      out = scheme;
      return true;
    }
  return false;
}

GenResult numberFrame(Frame &f) {
  const Numbering scheme = f.shape.numbering;
  const int row = f.shape.baysX + 1;
  std::vector<std::int32_t> numbers;
  if (scheme == Numbering::Sequential) {
    assignSequential(f.nodes);
  } else if (scheme == Numbering::LevelNodes) {
    std::vector<Place> places;
    for (const Node &n : f.nodes)
      places.push_back({n.level, n.gy * row + n.gx + 1});
    if (numbersOf(places, numbers))
      assign(f.nodes, numbers);
    else
      assignSequential(f.nodes);
  } else {
    // Grid lines of a floor ten, a hundred ... apart, so that a gap follows
    // every line.
    int line = 10;
    while (line <= row)
      line *= 10;
    std::vector<Place> places;
    for (const Node &n : f.nodes)
      places.push_back({n.level + 1, scheme == Numbering::Gaps ? n.gy * line + n.gx + 1
                                                               : n.gy * row + n.gx + 1});
    if (!numbersOf(places, numbers)) return tooLarge("nodes");
    assign(f.nodes, numbers);
  }

  if (scheme == Numbering::LevelNodes || scheme == Numbering::Sequential) {
    assignSequential(f.beams);
    assignSequential(f.trusses);
    assignSequential(f.walls);
    return {};
  }
  const bool gaps = scheme == Numbering::Gaps;
  if (!numbersOf(memberPlaces(f.beams, gaps, [](const Beam &b) { return roleGroup(b.role); }),
                 numbers))
    return tooLarge("beams");
  assign(f.beams, numbers);
  if (!numbersOf(memberPlaces(f.trusses, gaps, [](const Truss &t) { return roleGroup(t.role); }),
                 numbers))
    return tooLarge("trusses");
  assign(f.trusses, numbers);
  if (!numbersOf(memberPlaces(f.walls, gaps, [](const Wall &w) { return w.plane; }), numbers))
    return tooLarge("walls");
  assign(f.walls, numbers);
  return {};
}

} // namespace qora::gen
