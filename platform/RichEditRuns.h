// Runs of equal format ids over the characters of a text: cheap to edit, cheap to query by range.
#pragma once

#include <vector>

namespace platform {

// Maps every position [0, Length()) to an id, stored as maximal runs of equal ids. Adjacent runs
// always hold different ids.
class RichEditRuns {
public:
    int Length() const { return length_; }
    int RunCount() const { return static_cast<int>(starts_.size()); }
    int RunStart(int run) const { return starts_[run]; }
    int RunEnd(int run) const { return run + 1 < RunCount() ? starts_[run + 1] : length_; }
    int RunId(int run) const { return ids_[run]; }
    // The run holding pos (0 <= pos < Length()).
    int RunAt(int pos) const;
    int IdAt(int pos) const { return ids_[RunAt(pos)]; }

    // Inserts count positions with id before pos (0 <= pos <= Length()).
    void Insert(int pos, int count, int id);
    // Removes [start, end).
    void Erase(int start, int end);
    // Gives [start, end) the id.
    void Set(int start, int end, int id);
    void Clear();

private:
    // Splits so that a run starts at pos (0 < pos < Length()); returns that run.
    int SplitAt(int pos);
    // Merges run with its neighbours where their ids are equal.
    void MergeAround(int run);

    std::vector<int> starts_;
    std::vector<int> ids_;
    int length_ = 0;
};

} // namespace platform
