#include "platform/engine/triggers.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// A box spanning more grid cells than this is checked against its partners one by one:
// cheaper than visiting every cell of a screen-wide zone.
constexpr int kMaxCells = 64;

}  // namespace

Triggers::Cell Triggers::CellOf(Vec2 p) const {
  auto axis = [this](float v) {
    const float c = std::floor(v * per_cell_);
    return static_cast<int>(std::clamp(c, -1e9f, 1e9f));
  };
  return {axis(p.x), axis(p.y)};
}

uint32_t Triggers::Bucket(Cell c) const {
  const uint32_t h = static_cast<uint32_t>(c.x) * 0x9E3779B1U ^ static_cast<uint32_t>(c.y) * 0x85EBCA77U;
  return (h ^ (h >> 15)) & bucket_mask_;
}

void Triggers::Meet(uint32_t trigger, uint32_t other) {
  if (trigger == other) return;
  // Two triggers meet once, as the first of them in scene order.
  if (boxes_[other].trigger && other < trigger) return;
  if (!boxes_[trigger].bounds.Overlaps(boxes_[other].bounds)) return;
  meetings_.push_back({trigger, other});
}

void Triggers::FindMeetings() {
  meetings_.clear();
  triggers_.clear();
  wide_.clear();
  // Cells about the size of the average trigger, so each trigger lands in a few of them.
  float extent = 0;
  int count = 0;
  for (const Box& b : boxes_) {
    if (!b.trigger) continue;
    extent += std::max(b.bounds.max.x - b.bounds.min.x, b.bounds.max.y - b.bounds.min.y);
    ++count;
  }
  const float cell_size = std::max(extent / static_cast<float>(count), 1e-3f);
  per_cell_ = std::isfinite(cell_size) ? 1 / cell_size : 1;

  auto span = [this](const Rect& r, Cell& lo, Cell& hi) {
    lo = CellOf(r.min);
    hi = CellOf(r.max);
    return (static_cast<int64_t>(hi.x) - lo.x + 1) * (static_cast<int64_t>(hi.y) - lo.y + 1);
  };
  size_t cells = 0;
  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    if (!boxes_[i].trigger) continue;
    Cell lo, hi;
    const int64_t n = span(boxes_[i].bounds, lo, hi);
    if (n > kMaxCells) {
      wide_.push_back(i);
    } else {
      triggers_.push_back(i);
      cells += static_cast<size_t>(n);
    }
  }

  // The grid: each trigger in every cell it covers, laid out by bucket (a counting sort).
  bucket_mask_ = std::bit_ceil(std::max<size_t>(cells * 2, 16)) - 1;
  bucket_start_.assign(bucket_mask_ + 2, 0);
  for (uint32_t t : triggers_) {
    Cell lo, hi;
    span(boxes_[t].bounds, lo, hi);
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) ++bucket_start_[Bucket({x, y}) + 1];
  }
  for (size_t b = 1; b < bucket_start_.size(); ++b) bucket_start_[b] += bucket_start_[b - 1];
  entries_.resize(cells);
  for (uint32_t t : triggers_) {
    Cell lo, hi;
    span(boxes_[t].bounds, lo, hi);
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) entries_[bucket_start_[Bucket({x, y})]++] = {{x, y}, t};
  }
  // The fill moved each start to its bucket's end: shift back.
  for (size_t b = bucket_start_.size() - 1; b > 0; --b) bucket_start_[b] = bucket_start_[b - 1];
  bucket_start_[0] = 0;

  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    const Rect& r = boxes_[i].bounds;
    for (uint32_t t : wide_) Meet(t, i);
    Cell lo, hi;
    if (span(r, lo, hi) > kMaxCells) {
      for (uint32_t t : triggers_) Meet(t, i);
      continue;
    }
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) {
        const uint32_t bucket = Bucket({x, y});
        for (uint32_t e = bucket_start_[bucket]; e < bucket_start_[bucket + 1]; ++e) {
          const Entry& entry = entries_[e];
          if (entry.cell != Cell{x, y}) continue;
          // A pair sharing several cells is met only in the cell of its overlap's corner.
          const Rect& t = boxes_[entry.box].bounds;
          if (CellOf({std::max(r.min.x, t.min.x), std::max(r.min.y, t.min.y)}) != Cell{x, y}) continue;
          Meet(entry.box, i);
        }
      }
  }
  // In scene order, trigger first, as a plain scan would find them.
  std::sort(meetings_.begin(), meetings_.end(), [](const Meeting& a, const Meeting& b) {
    return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
  });
}

void Triggers::Check() {
  boxes_.clear();
  bool any_trigger = false;
  for (GameObject* o : world_.live_lists().colliders) {
    const BoxCollider* c = o->collider();
    if (!c || !c->enabled) continue;
    boxes_.push_back({o, {}, c->trigger});
    any_trigger |= c->trigger;
  }
  if (!any_trigger) {
    touching_.clear();
    return;
  }
  // Bounds only when there is something to overlap: most frames of most scenes have no trigger.
  for (Box& b : boxes_) b.bounds = b.object->collider()->WorldBounds();
  FindMeetings();

  now_.clear();
  began_.clear();
  for (const Meeting& m : meetings_) {
    GameObject* x = boxes_[m.trigger].object;
    GameObject* y = boxes_[m.other].object;
    Pair p{x->id(), y->id()};
    if (p.b.index < p.a.index) std::swap(p.a, p.b);
    now_.push_back(p);
    if (!std::binary_search(touching_.begin(), touching_.end(), p)) began_.emplace_back(x->id(), y->id());
  }
  std::sort(now_.begin(), now_.end());
  now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
  std::swap(touching_, now_);
  // Delivered after the scan, so a handler may move, hide or destroy objects freely.
  for (auto [a, b] : began_) {
    auto deliver = [&](ObjectId to, ObjectId other) {
      GameObject* o = world_.Resolve(to);
      GameObject* x = world_.Resolve(other);
      if (!o || !x || !o->live() || !x->live()) return;
      for (size_t i = 0; i < o->behaviours().size(); ++i) {
        Behaviour* beh = o->behaviours()[i].get();
        if (!beh->removed()) beh->OnTriggerBegan(*x);
      }
    };
    deliver(a, b);
    deliver(b, a);
  }
}

}  // namespace engine
