// Format runs against a plain id per position under random edits.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/RichEditRuns.h"

using platform::RichEditRuns;

namespace {

// Applies the same random insertions, erasures and reassignments to the runs and to a vector with
// one id per position, then compares length, ids and run boundaries after each step.
TEST(RichEditRuns, RandomEditsMatchAnIdPerPosition) {
    std::mt19937 rng(11);
    RichEditRuns runs;
    std::vector<int> plain;
    for (int step = 0; step < 2000; ++step) {
        const int len = static_cast<int>(plain.size());
        const int a = static_cast<int>(rng() % (len + 1));
        // The range is half-open, at most 9 long, and may be empty or sit at the very end.
        const int b = std::min(len, a + static_cast<int>(rng() % 10));
        // Just three ids, so neighbours often match and merging is exercised.
        const int id = static_cast<int>(rng() % 3);
        switch (rng() % 3) {
        case 0: {
            // May be 0; such an insertion must not leave an empty run behind.
            const int n = static_cast<int>(rng() % 6);
            runs.Insert(a, n, id);
            plain.insert(plain.begin() + a, n, id);
            break;
        }
        case 1:
            runs.Erase(a, b);
            plain.erase(plain.begin() + a, plain.begin() + b);
            break;
        default:
            runs.Set(a, b, id);
            std::fill(plain.begin() + a, plain.begin() + b, id);
        }
        ASSERT_EQ(runs.Length(), static_cast<int>(plain.size())) << step;
        for (int p = 0; p < runs.Length(); ++p) ASSERT_EQ(runs.IdAt(p), plain[p]) << step << " at " << p;
        for (int r = 0; r + 1 < runs.RunCount(); ++r)
            ASSERT_NE(runs.RunId(r), runs.RunId(r + 1)) << "adjacent runs merge, step " << step;
    }
}

} // namespace
