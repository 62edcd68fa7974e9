// The large-text buffer against std::string: the same bytes after any run of edits, small and large.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/RichEditModel.h"
#include "platform/TextBuffer.h"

using namespace platform;

namespace {

// Runs the same random edits on the buffer and on a std::string and compares size, bytes and
// capacity after each one. The outer loop repeats this at three scales, since the buffer's
// handling of memory depends on its size. Positions and lengths are drawn from the string's
// current size, so both sides must be in step before an edit.
TEST(TextBuffer, EditsGiveWhatStdStringGives) {
    std::mt19937 rng(5);
    // Both bounds can be returned, so edits at the very end and of length 0 occur.
    auto pick = [&](std::size_t lo, std::size_t hi) { return std::uniform_int_distribution<std::size_t>(lo, hi)(rng); };
    // Sizes below, across and far above the points where the room is mapped and huge pages advised.
    for (const std::size_t scale : {std::size_t{40}, std::size_t{300000}, std::size_t{3} << 20}) {
        TextBuffer buffer;
        std::string expected;
        // Each step copies and compares whole texts, so the scale of about 3 million bytes gets
        // fewer.
        const int steps = scale > 1000000 ? 12 : 60;
        for (int step = 0; step < steps; ++step) {
            // The letter changes with the step, which makes bytes left from an earlier edit
            // visible.
            const std::string text(pick(0, scale), static_cast<char>('a' + step % 26));
            switch (pick(0, 4)) {
            case 0:
                buffer.append(text);
                expected.append(text);
                break;
            case 1: {
                const std::size_t pos = pick(0, expected.size());
                const std::size_t count = pick(0, expected.size() - pos);
                buffer.replace(pos, count, text);
                expected.replace(pos, count, text);
                break;
            }
            case 2: {
                // Text taken from the buffer itself.
                const std::size_t from = pick(0, expected.size());
                const std::size_t length = pick(0, expected.size() - from);
                const std::size_t pos = pick(0, expected.size());
                const std::string copy = expected.substr(from, length);
                // The view points into the storage that this call may shift or reallocate, so the
                // buffer has to cope with a source that moves under it. The string works from a
                // copy taken beforehand.
                buffer.replace(pos, 0, buffer.View().substr(from, length));
                expected.replace(pos, 0, copy);
                break;
            }
            case 3: {
                const std::size_t n = expected.size() + pick(0, scale);
                // Bytes beyond the old size have no defined content until the loop below writes
                // them, so both sides are filled before comparing.
                buffer.ResizeUnwritten(n);
                for (std::size_t i = expected.size(); i < n; ++i)
                    buffer.data()[i] = static_cast<char>('A' + i % 7);
                for (std::size_t i = expected.size(); i < n; ++i)
                    expected.push_back(static_cast<char>('A' + i % 7));
                break;
            }
            default:
                // May ask for less than is already held; the contents must survive either way.
                buffer.reserve(pick(0, 4 * scale));
                break;
            }
            ASSERT_EQ(buffer.size(), expected.size()) << scale << " step " << step;
            // Comparing inside ASSERT_TRUE keeps a failure from printing megabytes of text.
            ASSERT_TRUE(buffer.View() == expected) << scale << " step " << step;
            ASSERT_GE(buffer.capacity(), buffer.size());
        }
        TextBuffer moved = std::move(buffer);
        EXPECT_TRUE(moved.View() == expected);
        // A moved-from buffer is required to be empty, not just left in some valid state.
        EXPECT_TRUE(buffer.empty());
    }
}

// Appending a buffer is appending its text at the end: the caret, the formats and the notification are
// those of a replacement of the end; an empty control takes the buffer over.
TEST(RichEditModelText, AppendingABufferIsReplacingTheEnd) {
    for (const bool empty : {true, false}) {
        RichEditModel byBuffer, byReplace;
        int changes = 0;
        byBuffer.SetChangeHandler([&] { ++changes; });
        if (!empty) {
            byBuffer.SetText("ab\ncd");
            byReplace.SetText("ab\ncd");
        }
        // The selection is deliberately away from the end, so AppendText has to find the end
        // itself.
        byBuffer.SetSel(0, 1);
        byReplace.SetSel(0, 1);
        // SetText has already notified in the non-empty case; only the append is to be counted.
        changes = 0;
        TextBuffer text;
        text.append("x\ny\n");
        // Remembered before the move, to tell below whether the model kept this storage or copied
        // the bytes.
        const char* const held = text.data();
        byBuffer.AppendText(std::move(text));
        const int end = byReplace.GetTextLength();
        byReplace.SetSel(end, end);
        byReplace.ReplaceSel("x\ny\n");
        EXPECT_EQ(byBuffer.GetText(), byReplace.GetText()) << empty;
        EXPECT_EQ(byBuffer.GetSel(), byReplace.GetSel()) << empty;
        EXPECT_EQ(byBuffer.GetLineCount(), byReplace.GetLineCount()) << empty;
        for (int pos = 0; pos < byReplace.GetTextLength(); ++pos)
            EXPECT_TRUE(byBuffer.CharFormatAt(pos) == byReplace.CharFormatAt(pos)) << empty << " at " << pos;
        EXPECT_EQ(changes, 1) << empty;
        EXPECT_EQ(byBuffer.GetText().data() == held, empty) << "taken over only when empty";
    }
}

} // namespace
