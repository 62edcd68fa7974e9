// The window-free search steps: cleaning, dead consonants, entry and headword extraction, ordering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "dictionary/SearchSteps.h"
#include "tests/dictionary/PlainHeadword.h"

// Checks the stages of a dictionary search, from cleaning the typed word to ordering the results.
// Tables of small inputs pin the expected result of chosen cases. Three routines also run on
// random input beside a plainer one that must agree: the entry scan beside the search back, the
// headword reader beside PlainHeadword, and the ordering beside PlainOrderResultItems. The
// generators have fixed seeds, so a failing step or round comes up again on the next run. The
// tests share no state, but the entry scan is kept through its whole test, because what it
// remembers between asks is under test.
TEST(CleanTypedWord, Table)
{
    struct Row {
        const char* name;
        std::string typed;
        CleanOutcome outcome;
        const char* word;
        // Counted after blanks are removed and the text is cut at a digit, but before silent
        // punctuation goes: "(wa-ter),'." gives 11 although its word has 5 letters, and "tree12x"
        // gives 4.
        int length;
    };
    // The limit lies between 49 and 50 and applies to the count without blanks: 24 + 2 + 24 typed
    // characters count as 48 and are still searched.
    const Row rows[] = {
        {"blanks only", "   ", CleanOutcome::EmptyNotice, "", 0},
        {"nothing", "", CleanOutcome::EmptyNotice, "", 0},
        {"blanks and silent punctuation", " -,. ", CleanOutcome::Ignore, "", 0},
        {"blanks inside removed", "wa ter", CleanOutcome::Search, "water", 5},
        {"silent removals", "(wa-ter),'.", CleanOutcome::Search, "water", 11},
        {"punctuation set", "wa@ter", CleanOutcome::NotFoundNotice, "", 0},
        {"question mark", "what?", CleanOutcome::NotFoundNotice, "", 0},
        {"cut at the first digit", "tree12x", CleanOutcome::Search, "tree", 4},
        {"digits only", "123", CleanOutcome::DigitsOnly, "", 0},
        {"49 characters", std::string(49, 'a'), CleanOutcome::Search, "", 49},
        {"50 characters", std::string(50, 'a'), CleanOutcome::Ignore, "", 0},
        {"50 with blanks is 48", std::string(24, 'a') + "  " + std::string(24, 'a'), CleanOutcome::Search, "", 48},
        {"one letter", "a", CleanOutcome::Search, "a", 1},
        {"one letter and a full stop", "a.", CleanOutcome::Search, "a", 2},
        {"Tamil bytes pass", "\xAA\xE8\xA3", CleanOutcome::Search, "\xAA\xE8\xA3", 3},
    };
    for (const Row& row : rows) {
        const CleanedWord cleaned = CleanTypedWord(row.typed);
        EXPECT_EQ(cleaned.outcome, row.outcome) << row.name;
        EXPECT_EQ(cleaned.length, row.length) << row.name;
        // An empty word in a Search row means the word is not compared; the long rows use this and
        // check only outcome and length.
        if (row.outcome == CleanOutcome::Search && row.word[0] != 0) {
            EXPECT_EQ(cleaned.word, row.word) << row.name;
        }
    }
}

TEST(StripFinalDeadConsonant, OnlyTheFourDeadConsonants)
{
    struct Row {
        const char* codes;
        bool cut;
        const char* out;
    };
    const Row rows[] = {
        {"JaA`", true, "Ja"}, {"JaC`", true, "Ja"}, {"JaG`", true, "Ja"}, {"JaI`", true, "Ja"},
        {"JaB`", false, "JaB`"}, {"JaAa", false, "JaAa"}, {"", false, ""}, {"A`", true, ""},
    };
    for (const Row& row : rows) {
        // Filled beforehand so that a call that cuts nothing must still write the output, even for
        // empty codes.
        std::string out = "junk";
        EXPECT_EQ(StripFinalDeadConsonantCodes(row.codes, out), row.cut) << row.codes;
        EXPECT_EQ(out, row.out) << row.codes;
    }
}

TEST(EntryStart, SearchesBackWithoutBound)
{
    const std::string longBody(12000, 'x');
    // The entries start at 0, at 6 and at size - 8, since "#c/three" has eight characters.
    const std::string store = "#a/one#b/" + longBody + "#c/three";
    EXPECT_EQ(FindEntryStartIn(store, 1), 0);
    EXPECT_EQ(FindEntryStartIn(store, 7), 6);  // the character before 7 is the "#" at 6
    EXPECT_EQ(FindEntryStartIn(store, 6 + 9000), 6);  // more than 5000 characters into the entry
    EXPECT_EQ(FindEntryStartIn(store, static_cast<int>(store.size())), static_cast<int>(store.size()) - 8);
    EXPECT_EQ(FindEntryStartIn("no hash", 5), -1);
    // The search begins at the character before the position, so the "#" at 0 itself is not found
    // from 0.
    EXPECT_EQ(FindEntryStartIn(store, 0), -1);
    // A position far past the end is answered as if it were the end of the store.
    EXPECT_EQ(FindEntryStartIn(store, 1 << 30), static_cast<int>(store.size()) - 8);
}

// Positions mostly rising (near and far apart), some falling, and the store changed between asks:
// every answer is the plain search back's.
TEST(EntryStart, TheScanOfRisingPositionsAnswersAsTheSearchBack)
{
    std::mt19937 rng(67);
    EntryStartScan scan;
    // Both stores have the same size, so a change of store cannot be told from the size alone.
    std::string stores[2];
    for (std::string& store : stores) {
        store.resize(40000);
        for (char& c : store)
            c = rng() % 40 == 0 ? '#' : 'a';
    }
    int position = 0;
    for (int step = 0; step < 40000; ++step) {
        // The store changes every 5000 steps. No change falls on a multiple of 997, so the scan
        // has to cope with a new store without a Reset at that step.
        const std::string& store = stores[(step / 5000) % 2];
        switch (rng() % 10) {
        // Gives -5 to 40004 for a store of 40000, so positions before the start and past the end
        // are asked too.
        case 0: position = static_cast<int>(rng() % (store.size() + 10)) - 5; break;  // anywhere
        case 1: position += 3000 + static_cast<int>(rng() % 4000); break;            // far ahead
        // Steps of 0 to 89 against a "#" about every 40 characters: some asks stay in the same
        // entry, some cross into a later one, and a step of 0 repeats the position.
        default: position += static_cast<int>(rng() % 90); break;                    // the next hit
        }
        if (position > static_cast<int>(store.size()) + 5)
            position = 0;
        // Forgetting what was scanned, at whatever point, must not change an answer.
        if (step % 997 == 0)
            scan.Reset();
        ASSERT_EQ(scan.Find(store, position), FindEntryStartIn(store, position)) << "step " << step << " at " << position;
    }
}

TEST(EntryText, RunsToTheNextHashOrTheEnd)
{
    const std::string store = "#a/one#b/two";
    EXPECT_EQ(EntryTextAt(store, 0), "#a/one");
    EXPECT_EQ(EntryTextAt(store, 6), "#b/two");
    // The text begins at the position given, not at the start of the entry around it.
    EXPECT_EQ(EntryTextAt(store, 2), "/one");
    EXPECT_EQ(EntryTextAt(store, 99), "");
    EXPECT_EQ(EntryTextAt(store, -1), "");
}

TEST(HeadwordOfEntryText, Table)
{
    struct Row {
        const char* name;
        const char* text;
        const char* head;
    };
    // The head lies between "#" and "/", and the number is added only when "~" is the first or
    // second character after the "/". In "#tree/@$x~2" it is the fourth, so the head stays "tree";
    // without a "/" there is no head.
    const Row rows[] = {
        {"plain", "#tree/$ a tree", "tree"},
        {"homonym after slash", "#tree/~2@x", "tree2"},
        {"homonym after slash and at", "#tree/@~3$x", "tree3"},
        {"two-digit homonym", "#tree/~12@x", "tree12"},
        {"tilde far after slash", "#tree/@$x~2", "tree"},
        {"neither", "#tree", ""},
        {"empty", "", ""},
        {"long head", "#abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123/x",
         "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HeadwordOfEntryText(row.text), row.head) << row.name;
}

// Random entries dense in the marks: a "~" before, at and after every distance from the "/", or none;
// short texts and texts of sixteen bytes or more, their "/" inside the first sixteen or after them.
TEST(HeadwordOfEntryText, AsThePlainRuleOnRandomEntries)
{
    std::mt19937 rng(47);
    const std::string letters = "#/~@a1,9 $";
    for (int round = 0; round < 60000; ++round) {
        // Odd rounds give up to 39 characters and even rounds up to 11, so short and empty texts
        // stay frequent.
        std::string text(rng() % (round % 2 ? 40 : 12), 'a');
        for (char& c : text)
            c = letters[rng() % letters.size()];
        ASSERT_EQ(HeadwordOfEntryText(text), PlainHeadword(text)) << "text " << text;
    }
}

// A text that settles its head gives the head of every text that begins with it, as the plain rule
// reads the longer text; the head it gives is the plain rule's on it too, settled or not.
TEST(HeadwordOfEntryText, SettledHeadsHoldForEveryLongerText)
{
    std::mt19937 rng(61);
    const std::string letters = "#/~@a1,9 $";
    int settled = 0;
    for (int round = 0; round < 60000; ++round) {
        std::string text(rng() % (round % 2 ? 30 : 14), 'a');
        for (char& c : text)
            c = letters[rng() % letters.size()];
        // Shows that the head is replaced even when the text is empty or does not settle.
        std::string head = "left over";
        const bool settles = HeadwordOfEntryTextInto(text, head);
        ASSERT_EQ(head, PlainHeadword(text)) << "text " << text;
        // An unsettled head may still change: "#tree/" can go on with "~2", which makes the head
        // "tree2".
        if (!settles)
            continue;
        ++settled;
        for (int longer = 0; longer < 4; ++longer) {
            std::string more = text;
            // Counting down to 0 inclusive appends one to six characters, so the text is longer
            // each time.
            for (int n = static_cast<int>(rng() % 6); n >= 0; --n)
                more += letters[rng() % letters.size()];
            ASSERT_EQ(PlainHeadword(more), head) << "text " << text << " longer " << more;
        }
    }
    // Without this the test would pass if no text ever settled, as the inner loop would not run.
    EXPECT_GT(settled, 1000);
}

namespace {

struct Ordered {
    std::vector<std::string> items;
    std::vector<int> slots;
    std::string paren;
    int parenSeen = 0;
};

// Slots are the found order times ten, so each item's own entry can be checked after the moves.
Ordered Order(std::vector<std::string> items, const std::string& word, int slotCount = -1, int clicked = 0)
{
    Ordered o;
    o.items = std::move(items);
    for (size_t i = 0; i < o.items.size(); ++i)
        o.slots.push_back(static_cast<int>(i) * 10);
    // A negative count means one slot for each item. The slots vector is filled for all items
    // either way, so a test can see that those past the count are untouched.
    const int count = slotCount < 0 ? static_cast<int>(o.items.size()) : slotCount;
    // A known value beforehand shows whether the call left the text alone.
    o.paren = "old";
    OrderResultItems(o.items, o.slots.data(), count, word, clicked, o.paren, o.parenSeen);
    return o;
}

} // namespace

TEST(OrderResults, ExamplesAndFaults)
{
    struct Row {
        const char* name;
        std::vector<std::string> found;
        std::vector<std::string> ordered;
        std::vector<int> slots;
    };
    // Items are taken in found order, each move acting on the list as it then stands. For {"X",
    // "W3", "W", "Y"}, W3 goes to third place, giving X, W, W3, Y; then W goes to the front,
    // giving W, X, W3, Y with slots 20, 0, 10, 30. A walk by current place would have skipped W
    // after it slid up.
    const Row rows[] = {
        {"exact first", {"X", "Y", "W"}, {"W", "X", "Y"}, {20, 0, 10}},
        {"homonyms at their numbers", {"W3", "W1", "W2"}, {"W1", "W2", "W3"}, {10, 20, 0}},
        {"one homonym moves past another", {"X", "W2", "W1"}, {"W1", "X", "W2"}, {20, 0, 10}},
        {"exact pushed down by homonyms", {"W", "W1", "W2"}, {"W1", "W2", "W"}, {10, 20, 0}},
        {"slid item still examined", {"X", "W3", "W", "Y"}, {"W", "X", "W3", "Y"}, {20, 0, 10, 30}},
        {"homonym past the end appends", {"W5", "X"}, {"X", "W5"}, {10, 0}},
        {"homonym zero goes to the end", {"W0", "X", "Y"}, {"X", "Y", "W0"}, {10, 20, 0}},
        {"case ignored for letters", {"x", "w"}, {"W", "x"}, {10, 0}},
        {"longer by three is not a homonym", {"X", "W123"}, {"X", "W123"}, {0, 10}},
        {"other prefix", {"X", "V1"}, {"X", "V1"}, {0, 10}},
    };
    for (const Row& row : rows) {
        const Ordered o = Order(row.found, "W");
        EXPECT_EQ(o.items, row.ordered) << row.name;
        EXPECT_EQ(o.slots, row.slots) << row.name;
    }
}

TEST(OrderResults, ParenthesisedItems)
{
    // "W(x)" matches once its brackets are dropped and is listed as "W", while "Y(z)" does not
    // match and keeps its text. The reported item is the first bracketed one, brackets included.
    const Ordered o = Order({"X", "W(x)", "Y(z)"}, "W");
    EXPECT_EQ(o.items, (std::vector<std::string>{"W", "X", "Y(z)"}));
    EXPECT_EQ(o.slots, (std::vector<int>{10, 0, 20}));
    EXPECT_EQ(o.paren, "W(x)");
    EXPECT_EQ(o.parenSeen, 1);

    const Ordered none = Order({"X"}, "W");
    EXPECT_EQ(none.paren, "old");
    EXPECT_EQ(none.parenSeen, 0);

    const Ordered unclosed = Order({"W(x", "Q"}, "W");
    EXPECT_EQ(unclosed.items, (std::vector<std::string>{"W(x", "Q"}));
}

TEST(OrderResults, ClickedHomonymMakesTheExactHeadword)
{
    // The clicked number joins the word, making it "W2". That item is now the exact match, and
    // "W1" no longer counts as a homonym.
    const Ordered o = Order({"W1", "X", "W2"}, "W", -1, 2);
    EXPECT_EQ(o.items, (std::vector<std::string>{"W2", "W1", "X"}));
    EXPECT_EQ(o.slots, (std::vector<int>{20, 0, 10}));
}

TEST(OrderResults, ItemsBeyondTheRecordedSlotsNeverMove)
{
    // Three slots recorded, five items listed: the tail is read for parentheses but stays put.
    const Ordered o = Order({"X", "Y", "Z", "W", "Q(p)"}, "W", 3);
    EXPECT_EQ(o.items, (std::vector<std::string>{"X", "Y", "Z", "W", "Q(p)"}));
    EXPECT_EQ(o.slots, (std::vector<int>{0, 10, 20, 30, 40}));
    EXPECT_EQ(o.paren, "Q(p)");
    // A homonym number past the paired rows stays within them.
    const Ordered h = Order({"W9", "X", "Y"}, "W", 2);
    // W9 asks for ninth place but only two rows are paired, so it goes to the end of those two,
    // ahead of Y.
    EXPECT_EQ(h.items, (std::vector<std::string>{"X", "W9", "Y"}));
    EXPECT_EQ(h.slots, (std::vector<int>{10, 0, 20}));
}

namespace {

bool isdigitChar(char c) { return c >= '0' && c <= '9'; }

// The ordering as first written, looking for every item's row whether it moves or not.
void PlainOrderResultItems(std::vector<std::string>& items, int* slots, int slotCount, std::string word,
                      int clickedHomonym, std::string& parenResult, int& parenSeen)
{
    parenSeen = 0;
    if (clickedHomonym > 0)
        word += std::to_string(clickedHomonym);
    // Keeps the count within the list, so a negative count moves nothing and a large one does not
    // read past the items.
    const int paired = std::clamp(slotCount, 0, static_cast<int>(items.size()));

    // The paired rows as found-order numbers (cheap to move); texts and slots by found order. The
    // unpaired tail is only read.
    std::vector<int> rows(static_cast<size_t>(paired));
    std::vector<std::string> texts(items.begin(), items.begin() + paired);
    // A copy is needed because the write-back at the end overwrites slots while other rows still
    // have to be read.
    std::vector<int> slotOf(slots, slots + paired);
    for (int i = 0; i < paired; ++i)
        rows[static_cast<size_t>(i)] = i;

    auto examine = [&](std::string item) -> std::string {
        const size_t open = item.find('(');
        if (open == std::string::npos)
            return item;
        // Only the first bracketed item is kept; without one, parenResult stays as the caller left
        // it.
        if (!parenSeen)
            parenResult = item;
        const size_t close = item.find(')');
        // Only a ")" after the "(" closes it; otherwise the item keeps its full text but still
        // counts as seen.
        if (close != std::string::npos && close > open)
            item.erase(open, close - open + 1);
        parenSeen = 1;
        return item;
    };

    for (int order = 0; order < paired; ++order) {
        // The lookup succeeds for every order, because each erase from rows is followed by putting
        // the same number back.
        const auto at = std::find(rows.begin(), rows.end(), order);
        const int i = static_cast<int>(at - rows.begin());
        const std::string item = examine(texts[static_cast<size_t>(order)]);
        // A homonym may add at most two characters, so "W10" passes for "W" and "W123" does not.
        if (item.size() < word.size() || item.size() > word.size() + 2)
            continue;
        if (EqualsNoCase(item, word)) {
            // An exact match already in front keeps its own text, so a leading "w" or "W(x)" is
            // not rewritten to the word.
            if (i == 0)
                continue;
            texts[static_cast<size_t>(order)] = word;
            rows.erase(at);
            rows.insert(rows.begin(), order);
            continue;
        }
        const auto digit = std::find_if(item.begin(), item.end(), isdigitChar);
        if (digit == item.end())
            continue;
        const size_t d = static_cast<size_t>(digit - item.begin());
        if (!EqualsNoCase(item.substr(0, d), word))
            continue;
        const long k = std::strtol(item.c_str() + d, nullptr, 10);
        texts[static_cast<size_t>(order)] = item;
        rows.erase(at);
        // Homonym numbers count from 1 and rows from 0. The erase has already shortened rows, so
        // the test below compares with the list without this item; k == 0 would give -1 and is
        // sent to the end instead.
        const long target = k - 1;
        if (k == 0 || target >= static_cast<long>(rows.size()))
            rows.push_back(order);
        else
            rows.insert(rows.begin() + target, order);
    }
    for (int i = 0; i < paired; ++i) {
        const int order = rows[static_cast<size_t>(i)];
        items[static_cast<size_t>(i)] = texts[static_cast<size_t>(order)];
        slots[i] = slotOf[static_cast<size_t>(order)];
    }
    // Run after the paired rows, so a bracketed item in the tail is reported only when no paired
    // row had one. The returned text is dropped.
    for (size_t i = static_cast<size_t>(paired); i < items.size(); ++i)
        examine(items[i]);
}

} // namespace

// Random results (the word, its homonyms, bracketed forms, other heads, case variants), with and
// without a clicked homonym and with fewer slots than items: the same order, slots and bracketed item.
TEST(OrderResults, OrdersAsTheOrderingThatLooksEveryItemUp)
{
    std::mt19937 rng(21);
    const std::vector<std::string> forms = {"W", "w", "W1", "W2", "W3", "W10", "W(x)", "W2(y)", "X", "Wa", "W0", "Y(", "Z)"};
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> items;
        for (int n = static_cast<int>(rng() % 14); n > 0; --n)
            items.push_back(forms[rng() % forms.size()]);
        // About a quarter of the rounds record fewer slots, from none up to the full count, to
        // cover the unpaired tail.
        const int slots = rng() % 4 == 0 ? static_cast<int>(rng() % (items.size() + 1)) : static_cast<int>(items.size());
        const int clicked = rng() % 5 == 0 ? 2 : 0;
        std::vector<std::string> plainItems = items;
        std::vector<int> fast(items.size()), plain(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            fast[i] = plain[i] = static_cast<int>(i) * 10;
        // Equal starting texts let the comparison also cover rounds in which no item has a
        // bracket.
        std::string fastParen = "old", plainParen = "old";
        int fastSeen = 0, plainSeen = 0;
        OrderResultItems(items, fast.data(), slots, "W", clicked, fastParen, fastSeen);
        PlainOrderResultItems(plainItems, plain.data(), slots, "W", clicked, plainParen, plainSeen);
        ASSERT_EQ(items, plainItems) << "round " << round;
        ASSERT_EQ(fast, plain) << "round " << round;
        ASSERT_EQ(fastParen, plainParen);
        ASSERT_EQ(fastSeen, plainSeen);
    }
}
