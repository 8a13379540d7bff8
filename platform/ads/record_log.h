// The simulated network's diary of requests and callbacks, in the order they happened, for
// tests and scripts to read. Safe from any thread.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/ads/ad_record.h"

namespace ads {

class RecordLog {
 public:
  // Records kept between drains; a long session that nobody reads drops the oldest.
  static constexpr size_t kMaxRecords = 10000;

  void Add(AdRecord record);       // appends one record
  std::vector<AdRecord> Drain();   // every record since the last drain, oldest first, and forgets them

 private:
  std::mutex mutex_;
  std::deque<AdRecord> records_;
};

}  // namespace ads
