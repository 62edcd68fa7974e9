// The window-free steps of the word search.
#include "dictionary/SearchSteps.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A table of the few characters removed, made once, so that a headword per search hit costs neither a
// strchr per byte nor the table's set-up.
struct CharTable {
    bool removed[256] = {};
    explicit constexpr CharTable(const char* chars)
    {
        for (const char* c = chars; *c; ++c)
            removed[static_cast<unsigned char>(*c)] = true;
    }
};

void RemoveChars(std::string& s, const CharTable& table)
{
    s.erase(std::remove_if(s.begin(), s.end(), [&table](char c) { return table.removed[static_cast<unsigned char>(c)]; }),
            s.end());
}

void RemoveChars(std::string& s, const char* chars) { RemoveChars(s, CharTable(chars)); }

constexpr CharTable kHeadMarks("#/");
constexpr CharTable kHeadMarksNumbered("#~/@");
constexpr CharTable kTildeOrHash("~#");

// The punctuation set; the commas of its written form belong to it.
constexpr const char* kPunctuation = "~,`/!@#$%^&*_-=+{[]}><|?";

// The first "/"; the first "~" before s + 3 (s the slash, -1 without one), where a later one no
// longer changes the head; whether a "#" stands in the head after its first byte.
struct HeadMarks {
    size_t slash = std::string_view::npos;
    size_t tilde = std::string_view::npos;
    bool innerHash = false;
};

HeadMarks FindHeadMarksByBytes(std::string_view text)
{
    HeadMarks marks;
    if (const void* at = std::memchr(text.data(), '/', text.size()))
        marks.slash = static_cast<size_t>(static_cast<const char*>(at) - text.data());
    const long s = marks.slash == std::string_view::npos ? -1 : static_cast<long>(marks.slash);
    const size_t reach = std::min(text.size(), static_cast<size_t>(s + 3));
    for (size_t i = 0; i < reach; ++i) {
        const char c = text[i];
        if (!kTildeOrHash.removed[static_cast<unsigned char>(c)])
            continue;
        if (c == '~' && marks.tilde == std::string_view::npos)
            marks.tilde = i;
        marks.innerHash |= c == '#' && i > 0 && static_cast<long>(i) < s;
    }
    return marks;
}

HeadMarks FindHeadMarks(std::string_view text)
{
#if defined(__SSE2__)
    // A head is a few bytes: when its "/" and the two bytes after it lie in the first sixteen, three
    // compares of those sixteen bytes give every mark at once.
    if (text.size() >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
        const auto maskOf = [&bytes](char c) {
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
        };
        if (const unsigned slashes = maskOf('/')) {
            const unsigned s = static_cast<unsigned>(__builtin_ctz(slashes));
            if (s + 3 <= 16) {
                HeadMarks marks;
                marks.slash = s;
                const unsigned tildes = maskOf('~') & ((1u << (s + 3)) - 1);
                if (tildes)
                    marks.tilde = static_cast<size_t>(__builtin_ctz(tildes));
                marks.innerHash = (maskOf('#') & ((1u << s) - 1) & ~1u) != 0;
                return marks;
            }
        }
    }
#endif
    return FindHeadMarksByBytes(text);
}

} // namespace

CleanedWord CleanTypedWord(const std::string& typed)
{
    CleanedWord result;
    std::string word = typed;
    RemoveChars(word, " ");
    const int n = static_cast<int>(word.size());
    if (n > kMaxTypedWord)
        return result;
    if (n == 0) {
        result.outcome = CleanOutcome::EmptyNotice;
        return result;
    }
    RemoveChars(word, "-,.')(");
    if (word.find_first_of(kPunctuation) != std::string::npos) {
        result.outcome = CleanOutcome::NotFoundNotice;
        return result;
    }
    if (word.empty() || word == " ")
        return result;
    result.length = n;
    const auto digit = std::find_if(word.begin(), word.end(), IsDigit);
    if (digit != word.end()) {
        word.erase(digit, word.end());
        result.length = static_cast<int>(word.size());
        if (word.empty()) {
            result.outcome = CleanOutcome::DigitsOnly;
            return result;
        }
    }
    result.outcome = CleanOutcome::Search;
    result.word = word;
    return result;
}

bool StripFinalDeadConsonantCodes(const std::string& codes, std::string& out)
{
    out = codes;
    if (codes.size() < 2 || codes.back() != '`')
        return false;
    const char cls = codes[codes.size() - 2];
    if (cls != 'A' && cls != 'C' && cls != 'G' && cls != 'I')
        return false;
    out.resize(codes.size() - 2);
    return true;
}

int FindEntryStartIn(std::string_view store, int position)
{
    if (position <= 0)
        return -1;
    const size_t end = std::min<size_t>(static_cast<size_t>(position), store.size());
    if (end == 0)
        return -1;
    const void* hash = memrchr(store.data(), '#', end);
    return hash ? static_cast<int>(static_cast<const char*>(hash) - store.data()) : -1;
}

int EntryStartScan::Find(std::string_view store, int position)
{
    if (position <= 0)
        return -1;
    const size_t end = std::min<size_t>(static_cast<size_t>(position), store.size());
    if (end == 0)
        return -1;
    // Far behind the last position the search back from this one ends sooner, at its entry's "#".
    constexpr size_t kGapSearched = 4096;
    size_t from = m_from;
    if (store.data() != m_data || store.size() != m_size || end < from || end - from > kGapSearched) {
        from = 0;
        m_start = -1;
    }
    if (const void* hash = memrchr(store.data() + from, '#', end - from))
        m_start = static_cast<int>(static_cast<const char*>(hash) - store.data());
    m_data = store.data();
    m_size = store.size();
    m_from = end;
    return m_start;
}

std::string EntryTextAt(std::string_view store, int position) { return std::string(EntryViewAt(store, position)); }

std::string_view EntryViewAt(std::string_view store, int position)
{
    if (position < 0 || static_cast<size_t>(position) >= store.size())
        return {};
    const size_t next = store.find('#', static_cast<size_t>(position) + 1);
    return store.substr(static_cast<size_t>(position),
                        next == std::string_view::npos ? std::string_view::npos : next - static_cast<size_t>(position));
}

bool HeadwordOfEntryTextInto(std::string_view text, std::string& head)
{
    head.clear();
    const HeadMarks marks = FindHeadMarks(text);
    const size_t slash = marks.slash;
    size_t tilde = marks.tilde;
    const bool innerHash = marks.innerHash;
    // Positions as signed offsets: a missing "/" counts as -1.
    const long s = slash == std::string_view::npos ? -1 : static_cast<long>(slash);
    // Everything read below lies in the first s + 3 characters, or t + 3 for a numbered head: a text
    // that holds them gives the head of any longer text that begins with it.
    const bool settled = slash != std::string_view::npos && static_cast<size_t>(s + 3) <= text.size() &&
                         (tilde == std::string_view::npos || tilde + 3 <= text.size());
    if (slash == std::string_view::npos && tilde == std::string_view::npos)
        return settled;
    const long t = tilde == std::string_view::npos ? -1 : static_cast<long>(tilde);
    const auto copyWithout = [&head](std::string_view part, const CharTable& marks) {
        head.resize(part.size());
        char* out = head.data();
        for (const char c : part) {
            *out = c;
            out += marks.removed[static_cast<unsigned char>(c)] ? 0 : 1;
        }
        head.resize(static_cast<size_t>(out - head.data()));
    };
    if (tilde == std::string_view::npos || t - s >= 3) {
        if (s <= 0)
            return settled;
        // No "/" stands before the first one: only "#" can go, and it is mostly the entry's first byte.
        std::string_view part = text.substr(0, static_cast<size_t>(s));
        if (part.front() == '#')
            part.remove_prefix(1);
        if (!innerHash)
            head.assign(part);
        else
            copyWithout(part, kHeadMarks);
        return settled;
    }
    const size_t afterNumber = static_cast<size_t>(t) + 2;
    const bool twoDigits = afterNumber < text.size() && (IsDigit(text[afterNumber]) || text[afterNumber] == ',');
    copyWithout(text.substr(0, std::min(text.size(), static_cast<size_t>(t) + (twoDigits ? 3 : 2))), kHeadMarksNumbered);
    return settled;
}

std::string HeadwordOfEntryText(std::string_view text)
{
    std::string head;
    HeadwordOfEntryTextInto(text, head);
    return head;
}

void OrderResultItems(std::vector<std::string>& items, int* slots, int slotCount, std::string word,
                      int clickedHomonym, std::string& parenResult, int& parenSeen)
{
    parenSeen = 0;
    if (clickedHomonym > 0)
        word += std::to_string(clickedHomonym);
    const int paired = std::clamp(slotCount, 0, static_cast<int>(items.size()));

    // The paired rows as found-order numbers (cheap to move); texts and slots by found order. The
    // unpaired tail is only read.
    std::vector<int> rows(static_cast<size_t>(paired));
    std::vector<std::string> texts(items.begin(), items.begin() + paired);
    std::vector<int> slotOf(slots, slots + paired);
    for (int i = 0; i < paired; ++i)
        rows[static_cast<size_t>(i)] = i;

    // The first parenthesised item met is kept whole; an item's parenthesised part is cut from its copy.
    auto noteParen = [&](const std::string& item) {
        if (item.find('(') == std::string::npos)
            return false;
        if (!parenSeen)
            parenResult = item;
        parenSeen = 1;
        return true;
    };
    auto examine = [&](std::string item) -> std::string {
        if (!noteParen(item))
            return item;
        const size_t open = item.find('(');
        const size_t close = item.find(')');
        if (close != std::string::npos && close > open)
            item.erase(open, close - open + 1);
        return item;
    };

    for (int order = 0; order < paired; ++order) {
        const std::string item = examine(texts[static_cast<size_t>(order)]);
        if (item.size() < word.size() || item.size() > word.size() + 2)
            continue;
        // Where the item stands now is looked for only for an item that moves.
        const auto rowOf = [&] { return std::find(rows.begin(), rows.end(), order); };
        if (EqualsNoCase(item, word)) {
            const auto at = rowOf();
            if (at == rows.begin())
                continue;
            texts[static_cast<size_t>(order)] = word;
            rows.erase(at);
            rows.insert(rows.begin(), order);
            continue;
        }
        const auto digit = std::find_if(item.begin(), item.end(), IsDigit);
        if (digit == item.end())
            continue;
        const size_t d = static_cast<size_t>(digit - item.begin());
        if (!EqualsNoCase(item.substr(0, d), word))
            continue;
        const long k = std::strtol(item.c_str() + d, nullptr, 10);
        texts[static_cast<size_t>(order)] = item;
        rows.erase(rowOf());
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
    // The unpaired tail is only read (no copy of each item).
    for (size_t i = static_cast<size_t>(paired); i < items.size(); ++i)
        noteParen(items[i]);
}
