// Overlap of colliders, checked after objects have moved: "overlap began" reaches the
// behaviours of both objects once per pair, until they part and meet again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object_id.h"

namespace engine {

class GameObject;
class World;

class Triggers {
 public:
  explicit Triggers(World& world) : world_(world) {}
  void Check();  // once a frame; allocates nothing once its containers have grown

 private:
  struct Pair {
    ObjectId a, b;  // a has the lower slot index
    friend bool operator==(const Pair&, const Pair&) = default;
    friend bool operator<(const Pair& x, const Pair& y) {
      if (x.a.index != y.a.index) return x.a.index < y.a.index;
      if (x.a.generation != y.a.generation) return x.a.generation < y.a.generation;
      if (x.b.index != y.b.index) return x.b.index < y.b.index;
      return x.b.generation < y.b.generation;
    }
  };
  struct Cell {
    int x, y;
    friend bool operator==(Cell, Cell) = default;
  };
  struct Box {
    GameObject* object;
    Rect bounds;
    bool trigger;
    Cell lo, hi;  // the grid cells of its corners, once the grid's size is known
  };
  struct Entry {  // one trigger in one grid cell
    Cell cell;
    uint32_t box;
  };
  struct Meeting {  // trigger `trigger` overlaps box `other`, both indices into boxes_
    uint32_t trigger, other;
  };

  void FindMeetings();
  void Meet(uint32_t trigger, uint32_t other);
  uint32_t Bucket(Cell c) const;

  World& world_;
  // All reused from frame to frame.
  std::vector<Box> boxes_;
  std::vector<uint32_t> triggers_;   // boxes_ indices of the triggers in the grid
  std::vector<uint32_t> wide_;       // triggers too big for the grid: met by every box
  std::vector<uint32_t> bucket_start_;
  std::vector<Entry> entries_;       // by bucket
  std::vector<Meeting> meetings_;
  std::vector<Pair> touching_, now_;  // sorted
  std::vector<std::pair<ObjectId, ObjectId>> began_;
  float per_cell_ = 1;  // cells per world unit
  uint32_t bucket_mask_ = 0;
  bool dense_ = false;    // a bucket per cell of grid_lo_..grid_hi_, else hashed buckets
  Cell grid_lo_{0, 0}, grid_hi_{-1, -1};
  uint32_t grid_width_ = 0;
};

}  // namespace engine
