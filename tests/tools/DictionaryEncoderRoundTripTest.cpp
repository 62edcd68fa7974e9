// Round trip of the dictionary encoder through the program's loaders, over random representable stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "browser/LetterRows.h"
#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "datafiles/TextStoreTables.h"
#include "tools/DictionaryEncoder.h"

namespace {

namespace fs = std::filesystem;

// Owns one directory on disk: construction creates it and destruction deletes it with its
// contents, so every file written for a seed lives only as long as the object.
class TempFolder {
public:
    TempFolder()
    {
        static int counter = 0;
        // The process id keeps test processes running at once apart, and the counter keeps folders
        // within one process apart: the second folder of process 4711 is "dictenc-4711-1".
        m_path = fs::temp_directory_path() /
                 ("dictenc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_path);
    }
    // Runs also when a failed ASSERT returns early from the test body, so a failing seed leaves no
    // folder behind.
    ~TempFolder() { fs::remove_all(m_path); }
    std::string Path() const { return m_path.string(); }

private:
    fs::path m_path;
};

// Makes random entry markup that the loaders can give back, tracking the decoder's mode and literal
// flag to pick only bytes that can stand where they are.
class RandomStore {
public:
    // The seed alone decides the store, so a failure can be repeated from the seed number in the
    // test's trace.
    explicit RandomStore(unsigned seed) : m_rng(seed) {}

    // Builds the rows in store order because the encoder groups entries by row in that order; with
    // any other order its text would differ from this one and the byte comparison would fail. A
    // row may get no entry at all.
    std::string Make(int entriesPerRow)
    {
        std::string store;
        for (const int row : kLetterRowStoreOrder) {
            const int n = Pick(0, entriesPerRow);
            // Starts empty for each row, so heads share beginnings only with heads of their own
            // row.
            std::string previousHead;
            for (int k = 0; k < n; ++k)
                store += Entry(row, previousHead);
        }
        return store;
    }

private:
    // Both bounds can be drawn, which is why picks from a table end at its count minus one.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    unsigned char TamilByte()
    {
        // Glyph bytes from 128 on, excluding none: any of them is text in a Tamil run.
        return static_cast<unsigned char>(Pick(128, 255));
    }

    // Appends length pieces, not bytes: about three in ten are whole three-byte clusters for the
    // encoder to shorten, five are single glyph bytes and two are plain characters.
    void TamilText(std::string& out, int length)
    {
        for (int i = 0; i < length; ++i) {
            const int kind = Pick(0, 9);
            if (kind < 3) {
                const auto* c = g_aGlyphClusters[Pick(0, kGlyphClusterCount - 1)];
                out.append(reinterpret_cast<const char*>(c), 3);
            } else if (kind < 8) {
                out.push_back(static_cast<char>(TamilByte()));
            } else {
                // Holds none of "#", "/", "@" and "$", so a plain character cannot start an entry
                // or switch the mode in the middle of a run. Digits may stand in a body, though a
                // head must not have them.
                static const std::string_view plain = " ,.;:()-0123456789nopqrstuvwxyz\n\t'\"!?";
                out.push_back(plain[Pick(0, static_cast<int>(plain.size()) - 1)]);
            }
        }
    }

    void EnglishText(std::string& out, int length)
    {
        for (int i = 0; i < length; ++i) {
            const int kind = Pick(0, 9);
            if (kind < 3) {
                // Phrases go in written out, so that the encoder has something to replace by
                // single bytes; " of the ", for example, becomes 0xAA.
                out.append(g_aEnglishPhrases[Pick(0, kEnglishPhraseCount - 1)]);
            } else if (kind < 8) {
                static const std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ,.;";
                out.push_back(letters[Pick(0, static_cast<int>(letters.size()) - 1)]);
            } else {
                // High bytes outside the phrase range are copied in English runs.
                const int b = Chance(50) ? Pick(127, 160) : Pick(223, 255);
                out.push_back(static_cast<char>(b));
            }
        }
    }

    // Returns a head that belongs to the given row. Half the time it begins with part of the
    // previous head, which gives the encoder's back-references something to shorten.
    std::string Head(int row, const std::string& previous)
    {
        std::string head;
        if (!previous.empty() && Chance(50))
            head = previous.substr(0, Pick(0, static_cast<int>(previous.size())));
        // The cut may have taken nothing or split the first letter: "\xE5\xF7" cut to "\xE5" no
        // longer shows its second glyph. The row's key then replaces it.
        if (head.empty() || LetterRowOfTabText(head) != row)
            head = LetterRowKeyTab(row);
        const int extra = Pick(0, 14);
        for (int i = 0; i < extra; ++i) {
            if (Chance(30)) {
                const auto* c = g_aGlyphClusters[Pick(0, kGlyphClusterCount - 1)];
                head.append(reinterpret_cast<const char*>(c), 3);
            } else if (Chance(90)) {
                head.push_back(static_cast<char>(TamilByte()));
            } else {
                // Only characters that a head can carry: blanks, digits and raw cluster letters
                // are rejected there.
                head.push_back(Chance(50) ? '(' : 'q');
            }
        }
        // Extra bytes may not move the head to another letter row ("\xE5" + "\xF7" is a letter of its own).
        return LetterRowOfTabText(head) == row ? head : std::string(LetterRowKeyTab(row));
    }

    // Writes "#", the head and "/", then an optional number and sense code and up to six runs. The
    // head is handed back through previousHead for the next entry to share.
    std::string Entry(int row, std::string& previousHead)
    {
        std::string e = "#";
        const std::string head = Head(row, previousHead);
        previousHead = head;
        e += head;
        e += '/';
        if (Chance(30))
            e += "~" + std::to_string(Pick(1, 12));
        if (Chance(50))
            e += static_cast<char>(Pick('A', 'Z')); // a sense code, taken literally after "/"
        const int runs = Pick(0, 6);
        for (int r = 0; r < runs; ++r) {
            switch (Pick(0, 5)) {
            case 0:
            case 1:
                e += '@';
                TamilText(e, Pick(0, 30));
                break;
            case 2:
            case 3:
                e += '$';
                EnglishText(e, Pick(0, 40));
                // In about three of ten cases English mode stays on into what follows, until an
                // "@" or the next entry's "#" ends it.
                e += Chance(70) ? "@" : "";
                break;
            case 4:
                // A "/" in a body sets the literal flag and empties the remembered head.
                e += Chance(50) ? "|" : "/";
                e += static_cast<char>(Pick('A', 'Z'));
                break;
            default:
                e += Chance(50) ? "%" : "[";
                TamilText(e, Pick(0, 8));
                e += Chance(50) ? "^" : "]";
                break;
            }
        }
        return Sanitise(e);
    }

    // Drops the bytes the decoder state cannot carry where they stand (the run kinds above may leave
    // English mode or the literal flag on in ways the decoder reads differently).
    std::string Sanitise(const std::string& e)
    {
        std::string out;
        // Starts from the state the previous entry left, since the literal flag outlives the end
        // of an entry.
        bool literal = m_bLiteral;
        bool english = m_bEnglish;
        for (std::size_t i = 0; i < e.size(); ++i) {
            const auto c = static_cast<unsigned char>(e[i]);
            // An entry's "#" ends English mode but leaves the literal flag as it was, so a "/" in
            // one entry still affects the head of the next.
            if (c == '#' && i == 0) {
                english = false;
                out.push_back('#');
                continue;
            }
            // In English only "@" changes the state; "/" and "$" are ordinary text there. Bytes
            // 161 to 222 stand for phrases, so a raw one is dropped.
            if (english) {
                if (c == '@')
                    english = false;
                else if (c >= 161 && c <= 222)
                    continue;
            } else if (c == '$') {
                english = true;
            } else if (c == '/') {
                literal = true;
            } else if (c == '@') {
                // Ends the literal reading that "/" began: a cluster letter is kept in "/B" but
                // dropped in "/@B".
                literal = false;
            } else if (!literal && c < 128 && GlyphClusterOfLetter(c) >= 0) {
                continue;
            }
            out.push_back(static_cast<char>(c));
        }
        // Saved for the next call, so entries must be sanitised in the order in which they are
        // joined.
        m_bEnglish = english;
        m_bLiteral = literal;
        return out;
    }

    std::mt19937 m_rng;
    bool m_bEnglish = false;
    bool m_bLiteral = false;
};

TEST(DictionaryEncoderRoundTrip, RandomStoresLoadBackByteForByte)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Every third seed allows at most one entry per row, which tries nearly empty files; the
        // others allow up to eight.
        const std::string store = RandomStore(seed).Make(seed % 3 == 0 ? 1 : 8);

        dictbuild::EncodedDictionary dict;
        std::string error;
        ASSERT_TRUE(dictbuild::EncodeTextStore(store, "random", dict, error)) << error;
        // Equality with the input shows that the encoder neither moved nor altered an entry, so
        // the later comparisons can use store directly.
        ASSERT_EQ(dict.strTextStore, store);
        ASSERT_TRUE(dictbuild::VerifyEncodedDictionary(dict, error)) << error;

        TempFolder folder;
        ASSERT_TRUE(dictbuild::WriteDictionaryFolder(dict, folder.Path(), error)) << error;
        StringTextStore loaded;
        std::vector<std::string> messages;
        const int files = LoadDictionaryText(loaded, [&](const std::string& m) { messages.push_back(m); }, folder.Path());
        EXPECT_EQ(files, kDictionaryFileCount);
        EXPECT_TRUE(messages.empty());
        // The sizes are compared first, and the texts through a plain truth value, so a mismatch
        // does not print two whole stores.
        ASSERT_EQ(loaded.Text().size(), store.size());
        EXPECT_TRUE(loaded.Text() == store);

        const std::string index = LoadHeadwordIndex(folder.Path(), [&](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(index, dict.strHeadwordIndex);
        // Every position item points at an entry's "#", and every entry is listed once.
        std::size_t items = 0;
        std::size_t entries = 0;
        for (const char c : store)
            entries += c == '#';
        // The index reads " head position head position ", so the walk starts after the leading
        // blank. In " h 0 k 22 " the first round finds blanks at 2 and 4, takes head "h" and
        // position 0, and goes on at 5. This relies on heads having no blanks.
        std::size_t pos = 1;
        while (pos < index.size()) {
            const std::size_t blank = index.find(' ', pos);
            const std::size_t end = index.find(' ', blank + 1);
            const std::string head = index.substr(pos, blank - pos);
            const std::size_t at = std::stoul(index.substr(blank + 1, end - blank - 1));
            ASSERT_LT(at, store.size());
            EXPECT_EQ(store[at], '#');
            // Comparing the "/" as well rejects an item whose head is only the beginning of the
            // entry's longer head.
            EXPECT_EQ(store.compare(at + 1, head.size() + 1, head + "/"), 0);
            ++items;
            pos = end + 1;
        }
        // The counts match only if no item is missing or surplus; counting "#" works because it
        // marks nothing but the start of an entry.
        EXPECT_EQ(items, entries);
        // The scrambled files never hold what text-mode reading would change.
        for (const auto& file : dict.aFiles) {
            EXPECT_EQ(file.find('\x1A'), std::string::npos);
            EXPECT_EQ(file.find("\r\n"), std::string::npos);
        }
    }
}

} // namespace
