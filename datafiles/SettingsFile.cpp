// Reading and writing the settings file "File90.txt".
#include "datafiles/SettingsFile.h"

#include <cctype>
#include <climits>
#include <string_view>

#include "datafiles/DataFile.h"
#include "datafiles/SafeWrite.h"

namespace {

// The eight "%d" conversions fed one byte at a time: blanks, an optional sign, at least one digit. The
// scan ends at the eighth value or at the first thing that is not an integer or does not fit an int
// (where the C library gives no defined result), so a reader can stop reading there.
class SettingsScanner {
public:
    // False once the scan has ended; the byte was not needed then.
    bool Feed(unsigned char c)
    {
        if (m_ended)
            return false;
        if (m_state == State::kDigits) {
            if (std::isdigit(c)) {
                AddDigit(c);
                return true;
            }
            EndNumber();
            if (m_ended)
                return false;
        }
        if (m_state == State::kSign) {
            if (!std::isdigit(c))
                return End();
            m_state = State::kDigits;
            AddDigit(c);
            return true;
        }
        if (std::isspace(c))
            return true;
        if (c == '+' || c == '-') {
            m_negative = c == '-';
            m_state = State::kSign;
            return true;
        }
        if (!std::isdigit(c))
            return End();
        m_negative = false;
        m_state = State::kDigits;
        AddDigit(c);
        return true;
    }

    // The text has ended: a number still being read is complete.
    void Finish()
    {
        if (!m_ended && m_state == State::kDigits)
            EndNumber();
        m_ended = true;
    }

    int Count() const { return m_count; }
    int Value(int i) const { return m_values[i]; }

private:
    enum class State { kBlanks, kSign, kDigits };

    bool End()
    {
        m_ended = true;
        return false;
    }
    void AddDigit(unsigned char c)
    {
        if (m_magnitude <= static_cast<long long>(INT_MAX) + 1)
            m_magnitude = m_magnitude * 10 + (c - '0');
    }
    void EndNumber()
    {
        const long long value = m_negative ? -m_magnitude : m_magnitude;
        m_magnitude = 0;
        m_state = State::kBlanks;
        if (value > INT_MAX || value < INT_MIN) {
            End();
            return;
        }
        m_values[m_count++] = static_cast<int>(value);
        if (m_count == CSettings::kStoredValues)
            End();
    }

    State m_state = State::kBlanks;
    bool m_negative = false;
    long long m_magnitude = 0;
    bool m_ended = false;
    int m_count = 0;
    int m_values[CSettings::kStoredValues] = {};
};

int TakeValues(const SettingsScanner& scanner, CSettings& settings)
{
    for (int i = 0; i < scanner.Count(); ++i)
        *settings.StoredValue(i) = scanner.Value(i);
    return scanner.Count();
}

} // namespace

int ParseSettingsValues(const std::string& text, CSettings& settings)
{
    SettingsScanner scanner;
    for (const char c : text)
        if (!scanner.Feed(static_cast<unsigned char>(c)))
            break;
    scanner.Finish();
    return TakeValues(scanner, settings);
}

std::string FormatSettingsValues(CSettings& settings)
{
    std::string out;
    for (int i = 0; i < CSettings::kStoredValues; ++i) {
        if (i > 0)
            out += ' ';
        out += std::to_string(*settings.StoredValue(i));
    }
    return out;
}

bool ReadSettingsFile(const std::string& path, CSettings& settings)
{
    SettingsScanner scanner;
    const bool read = ReadTextModeFileWhile(path, [&](std::string_view piece) {
        for (const char c : piece)
            if (!scanner.Feed(static_cast<unsigned char>(c)))
                return false;
        return true;
    });
    // A file that fails part way is unreadable as a whole: no value of it is taken.
    if (!read)
        return false;
    scanner.Finish();
    TakeValues(scanner, settings);
    return true;
}

bool WriteSettingsFile(const std::string& path, CSettings& settings)
{
    return ReplaceFileContent(path, FormatSettingsValues(settings));
}
