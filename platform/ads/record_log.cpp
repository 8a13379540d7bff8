/*
 * Keeps a bounded queue of records that a drain empties.
 */
#include "platform/ads/record_log.h"

#include <iterator>
#include <utility>

namespace ads {

void RecordLog::Add(AdRecord record) {
  std::lock_guard lock(mutex_);
  // Dropping before adding holds the limit: at 10000 records the oldest goes and the count stays
  // 10000.
  if (records_.size() >= kMaxRecords) records_.pop_front();
  records_.push_back(std::move(record));
}

std::vector<AdRecord> RecordLog::Drain() {
  std::lock_guard lock(mutex_);
  std::vector<AdRecord> out(std::make_move_iterator(records_.begin()), std::make_move_iterator(records_.end()));
  records_.clear();
  return out;
}

}  // namespace ads
