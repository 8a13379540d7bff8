#include "platform/engine/triggers.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/behaviour.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// A box spanning more grid cells than this is checked against its partners one by one:
// cheaper than visiting every cell of a screen-wide zone.
constexpr int kMaxCells = 64;

// The grid cell along one axis: floor(v * per_cell), held to a range an int keeps (not a
// number goes to the low end).
inline int CellAlong(float v, float per_cell) {
  const float scaled = v * per_cell;
  const float c = scaled > -1e9f ? (scaled < 1e9f ? scaled : 1e9f) : -1e9f;
  const int i = static_cast<int>(c);
  return i - (static_cast<float>(i) > c);  // truncation rounds negatives up
}

// The collider's world box, exactly as BoxCollider::WorldBounds works it out, from two corners
// instead of four when nothing up the chain turns: then x and y do not mix. Most colliders are
// upright, and this is most of a frame's cost for thousands of them.
Rect ColliderBounds(const GameObject& o, const BoxCollider& c) {
  constexpr Quat kUpright{};
  for (const GameObject* p = &o; p; p = p->parent()) {
    const Quat q = p->local_quat();
    if (q.w != kUpright.w || q.x != 0 || q.y != 0 || q.z != 0) return c.WorldBounds();
  }
  const Vec2 size = c.size ? *c.size : (o.sprite() ? o.sprite()->DrawnSize() : Vec2{1, 1});
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  Vec3 a{c.offset.x - hx, c.offset.y - hy, 0}, b{c.offset.x + hx, c.offset.y + hy, 0};
  for (const GameObject* p = &o; p; p = p->parent()) {
    const Vec3 s = p->local_scale(), t = p->local_position();
    a = Scaled(a, s) + t;
    b = Scaled(b, s) + t;
  }
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

uint32_t Triggers::Bucket(Cell c) const {
  if (dense_) return static_cast<uint32_t>(c.y - grid_lo_.y) * grid_width_ + static_cast<uint32_t>(c.x - grid_lo_.x);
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

  auto cells_of = [](const Box& b) {
    return (static_cast<int64_t>(b.hi.x) - b.lo.x + 1) * (static_cast<int64_t>(b.hi.y) - b.lo.y + 1);
  };
  size_t cells = 0;
  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    Box& b = boxes_[i];
    b.lo = {CellAlong(b.bounds.min.x, per_cell_), CellAlong(b.bounds.min.y, per_cell_)};
    b.hi = {CellAlong(b.bounds.max.x, per_cell_), CellAlong(b.bounds.max.y, per_cell_)};
    if (!b.trigger) continue;
    const int64_t n = cells_of(b);
    if (n > kMaxCells) {
      wide_.push_back(i);
    } else {
      triggers_.push_back(i);
      cells += static_cast<size_t>(n);
    }
  }

  // Triggers gathered in one stretch of the world get a bucket for each cell of it, row by row,
  // so that neighbouring cells sit side by side; scattered ones share hashed buckets.
  grid_lo_ = {0, 0};
  grid_hi_ = {-1, -1};
  for (uint32_t t : triggers_) {
    const Box& b = boxes_[t];
    if (grid_hi_.x < grid_lo_.x) grid_lo_ = b.lo, grid_hi_ = b.hi;
    grid_lo_ = {std::min(grid_lo_.x, b.lo.x), std::min(grid_lo_.y, b.lo.y)};
    grid_hi_ = {std::max(grid_hi_.x, b.hi.x), std::max(grid_hi_.y, b.hi.y)};
  }
  const int64_t width = static_cast<int64_t>(grid_hi_.x) - grid_lo_.x + 1;
  const int64_t area = width * (static_cast<int64_t>(grid_hi_.y) - grid_lo_.y + 1);
  dense_ = !triggers_.empty() && area <= std::max<int64_t>(8 * static_cast<int64_t>(cells), 1024);
  grid_width_ = dense_ ? static_cast<uint32_t>(width) : 0;

  // The grid: each trigger in every cell it covers, laid out by bucket (a counting sort).
  bucket_mask_ = std::bit_ceil(std::max<size_t>(cells * 2, 16)) - 1;
  bucket_start_.assign((dense_ ? static_cast<size_t>(area) : bucket_mask_ + 1) + 1, 0);
  for (uint32_t t : triggers_) {
    const Box& b = boxes_[t];
    for (int y = b.lo.y; y <= b.hi.y; ++y)
      for (int x = b.lo.x; x <= b.hi.x; ++x) ++bucket_start_[Bucket({x, y}) + 1];
  }
  for (size_t b = 1; b < bucket_start_.size(); ++b) bucket_start_[b] += bucket_start_[b - 1];
  entries_.resize(cells);
  for (uint32_t t : triggers_) {
    const Box& b = boxes_[t];
    for (int y = b.lo.y; y <= b.hi.y; ++y)
      for (int x = b.lo.x; x <= b.hi.x; ++x) entries_[bucket_start_[Bucket({x, y})]++] = {{x, y}, t};
  }
  // The fill moved each start to its bucket's end: shift back.
  for (size_t b = bucket_start_.size() - 1; b > 0; --b) bucket_start_[b] = bucket_start_[b - 1];
  bucket_start_[0] = 0;

  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    const Box& box = boxes_[i];
    for (uint32_t t : wide_) Meet(t, i);
    if (cells_of(box) > kMaxCells) {
      for (uint32_t t : triggers_) Meet(t, i);
      continue;
    }
    // Laid out row by row, the grid has no cells outside the triggers' stretch.
    Cell lo = box.lo, hi = box.hi;
    if (dense_) {
      lo = {std::max(lo.x, grid_lo_.x), std::max(lo.y, grid_lo_.y)};
      hi = {std::min(hi.x, grid_hi_.x), std::min(hi.y, grid_hi_.y)};
    }
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) {
        const uint32_t bucket = Bucket({x, y});
        for (uint32_t e = bucket_start_[bucket]; e < bucket_start_[bucket + 1]; ++e) {
          const Entry& entry = entries_[e];
          if (entry.cell != Cell{x, y}) continue;
          // A pair sharing several cells is met only in the cell of its overlap's corner (the
          // cell of the larger of two minimums is the larger of their cells).
          const Box& t = boxes_[entry.box];
          if (std::max(box.lo.x, t.lo.x) != x || std::max(box.lo.y, t.lo.y) != y) continue;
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
  // Colliders with no trigger among them meet nothing: a scene full of tappable things but no
  // trigger pays one look at each collider, not their bounds. The look stops at the first.
  const std::vector<GameObject*>& colliders = world_.live_lists().colliders;
  const bool any_trigger = std::any_of(colliders.begin(), colliders.end(), [](const GameObject* o) {
    const BoxCollider* c = o->collider();
    return c && c->enabled && c->trigger;
  });
  if (!any_trigger) {
    touching_.clear();
    return;
  }
  // Bounds while the object is at hand: a second walk over thousands of objects would fetch
  // each of them again.
  for (GameObject* o : colliders) {
    const BoxCollider* c = o->collider();
    if (!c || !c->enabled) continue;
    boxes_.push_back({o, ColliderBounds(*o, *c), c->trigger, {}, {}});
  }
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
