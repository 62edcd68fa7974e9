// Editing runs of format ids.
#include "platform/RichEditRuns.h"

#include <algorithm>
#include <cassert>

namespace platform {

// Keeps format ids as two parallel arrays, where each run starts and which id it has, with the
// total length beside them. Insert, Erase and Set share one scheme: split at the edges so that the
// change covers whole runs, alter the arrays, then merge at the seam so that neighbours differ
// again. A position is found by binary search for the last start not above it.
int RichEditRuns::RunAt(int pos) const {
    assert(pos >= 0 && pos < length_);
    auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
    return static_cast<int>(it - starts_.begin()) - 1;
}

// Starts {0, 5} with length 10, split at 7, become {0, 5, 7} and the result is 2. Both halves hold
// the same id until the caller changes or merges them.
int RichEditRuns::SplitAt(int pos) {
    if (pos >= length_) return RunCount();
    const int run = RunAt(pos);
    if (starts_[run] == pos) return run;
    starts_.insert(starts_.begin() + run + 1, pos);
    ids_.insert(ids_.begin() + run + 1, ids_[run]);
    return run + 1;
}

void RichEditRuns::MergeAround(int run) {
    // The following run is merged first, so that the index still names the same run in the check
    // below.
    if (run + 1 < RunCount() && ids_[run + 1] == ids_[run]) {
        starts_.erase(starts_.begin() + run + 1);
        ids_.erase(ids_.begin() + run + 1);
    }
    if (run > 0 && run < RunCount() && ids_[run - 1] == ids_[run]) {
        starts_.erase(starts_.begin() + run);
        ids_.erase(ids_.begin() + run);
    }
}

void RichEditRuns::Insert(int pos, int count, int id) {
    if (count <= 0) return;
    // Appending to a run of the same id, the common case, touches nothing else.
    if (pos == length_ && !ids_.empty() && ids_.back() == id) {
        length_ += count;
        return;
    }
    const int run = SplitAt(pos);
    // Inserting 3 at 4 into a single run of 10, with that run's id, gives starts {0, 4, 7}, which
    // merge back to {0}.
    for (int r = run; r < RunCount(); ++r) starts_[r] += count;
    length_ += count;
    starts_.insert(starts_.begin() + run, pos);
    ids_.insert(ids_.begin() + run, id);
    MergeAround(run);
}

void RichEditRuns::Erase(int start, int end) {
    start = std::max(start, 0);
    end = std::min(end, length_);
    if (start >= end) return;
    const int first = SplitAt(start);
    // Must come after the split at start, which could otherwise shift this index by one.
    const int last = SplitAt(end);  // first run after the erased stretch
    starts_.erase(starts_.begin() + first, starts_.begin() + last);
    ids_.erase(ids_.begin() + first, ids_.begin() + last);
    const int count = end - start;
    for (int r = first; r < RunCount(); ++r) starts_[r] -= count;
    length_ -= count;
    if (first < RunCount()) MergeAround(first);
    else if (first > 0) MergeAround(first - 1);
}

void RichEditRuns::Set(int start, int end, int id) {
    start = std::max(start, 0);
    end = std::min(end, length_);
    if (start >= end) return;
    const int first = SplitAt(start);
    const int last = SplitAt(end);
    // Run first stays and stretches over the whole range, since a run ends where the next one
    // starts.
    starts_.erase(starts_.begin() + first + 1, starts_.begin() + last);
    ids_.erase(ids_.begin() + first + 1, ids_.begin() + last);
    ids_[first] = id;
    MergeAround(first);
}

void RichEditRuns::Clear() {
    starts_.clear();
    ids_.clear();
    length_ = 0;
}

} // namespace platform
