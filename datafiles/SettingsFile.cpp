// Reading and writing the settings file "File90.txt".
#include "datafiles/SettingsFile.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>

#include "datafiles/SafeWrite.h"

namespace {

// One "%d" conversion: blanks, an optional sign, at least one digit. No value on anything else,
// and none for a number outside the int range (where the C library gives no defined result).
bool ReadOneInt(const std::string& text, size_t& at, int& value)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    size_t p = at;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    if (p >= text.size() || !std::isdigit(static_cast<unsigned char>(text[p])))
        return false;
    long long magnitude = 0;
    bool tooBig = false;
    for (; p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); ++p) {
        if (!tooBig)
            magnitude = magnitude * 10 + (text[p] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            tooBig = true;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (tooBig || signedValue > INT_MAX || signedValue < INT_MIN)
        return false;
    value = static_cast<int>(signedValue);
    at = p;
    return true;
}

} // namespace

int ParseSettingsValues(const std::string& text, CSettings& settings)
{
    size_t at = 0;
    int count = 0;
    for (; count < CSettings::kStoredValues; ++count) {
        int value = 0;
        if (!ReadOneInt(text, at, value))
            break;
        *settings.StoredValue(count) = value;
    }
    return count;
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
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ParseSettingsValues(text, settings);
    return true;
}

bool WriteSettingsFile(const std::string& path, CSettings& settings)
{
    return ReplaceFileContent(path, FormatSettingsValues(settings));
}
