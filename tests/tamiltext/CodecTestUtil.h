// Helpers of the codec tests: the 377 letter codes listed from their definition, and byte-string literals.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace codectest {

inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

inline std::string Code(int first, int second) { return Bytes({first, second}); }

// Every valid letter code, from the letter-code definition (not from the codec's own tables).
inline std::vector<std::string> AllLetterCodes()
{
    std::vector<std::string> codes;
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSUVWX"))
        for (char v : std::string("`abcdefghijkl")) codes.push_back(Code(c, v));
    codes.push_back("T`");
    for (char v = 'a'; v <= 'n'; ++v) codes.push_back(Code('@', v));
    for (char v = 'b'; v <= 'i'; ++v) codes.push_back(Code(1, v));
    std::vector<int> passed;
    for (int b = 32; b <= 64; ++b) passed.push_back(b);
    for (int b = 91; b <= 96; ++b) passed.push_back(b);
    for (int b = 123; b <= 126; ++b) passed.push_back(b);
    for (int b = 145; b <= 149; ++b) passed.push_back(b);
    for (int b : {165, 169, 183, 210, 211, 212, 213}) passed.push_back(b);
    for (int b : passed) codes.push_back(Code('0', b));
    return codes;
}

// Printable form of codes or font bytes for failure messages.
inline std::string Show(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) {
        if (c >= 33 && c < 127) out += static_cast<char>(c);
        else out += "\\" + std::to_string(c);
        out += ' ';
    }
    return out;
}

} // namespace codectest
