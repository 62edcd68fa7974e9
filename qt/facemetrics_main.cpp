// Measures the screen fonts with Qt and prints the committed face metrics tables (FaceMetricsTables.cpp).
// Regenerate: QT_QPA_PLATFORM=offscreen build/qt/facemetrics_gen > platform/FaceMetricsTables.cpp
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/FaceMetrics.h"
#include "tamiltext/UnicodeTamil.h"

namespace {

// Fonts are measured at 1000 pixels to the em, so advances come out in thousandths of an em.
constexpr int kEm = 1000;

struct Style {
    bool bold;
    bool italic;
};
constexpr Style kStyles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

double Width(const QFontMetricsF& fm, const std::string& utf8) {
    return fm.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

// The UTF-8 of font text shown in a Tamil face, when it is one letter covering all of it.
bool OneLetter(const std::string& fontText, std::string& utf8) {
    const auto letters = FontTextToUnicodeLetters(fontText);
    if (letters.size() != 1 || letters[0].length != fontText.size()) return false;
    utf8 = letters[0].text;
    return true;
}

bool StartsWithMark(const std::string& utf8) {
    const QString s = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
    return !s.isEmpty() && s.at(0).isMark();
}

// Tamil face: a byte that shows as a letter of its own gets that letter's width; a sign byte gets
// what it adds to the consonants it joins (the median over every consonant it joins with), so that
// the bytes of a letter add up to the letter's width.
std::vector<int> TamilAdvances(const QFontMetricsF& fm) {
    std::vector<int> adv(256, 0);
    std::vector<std::pair<unsigned char, std::string>> consonants;
    for (int c = 128; c < 256; ++c) {
        std::string u;
        const std::string text(1, static_cast<char>(c));
        if (OneLetter(text, u) && !StartsWithMark(u) && u.size() == 3) consonants.emplace_back(static_cast<unsigned char>(c), u);
    }
    for (int b = 32; b < 256; ++b) {
        const std::string text(1, static_cast<char>(b));
        const std::string shown = FontTextToUnicode(text);
        std::string single;
        const bool alone = OneLetter(text, single) && !StartsWithMark(single);
        if (alone) {
            adv[b] = static_cast<int>(std::lround(Width(fm, single)));
            continue;
        }
        std::vector<double> added;
        for (const auto& [c, cu] : consonants) {
            std::string joined;
            const std::string before = text + static_cast<char>(c);
            const std::string after = std::string(1, static_cast<char>(c)) + text;
            if (OneLetter(before, joined) || OneLetter(after, joined)) added.push_back(Width(fm, joined) - Width(fm, cu));
        }
        if (!added.empty()) {
            std::nth_element(added.begin(), added.begin() + static_cast<long>(added.size() / 2), added.end());
            adv[b] = std::max(0, static_cast<int>(std::lround(added[added.size() / 2])));
        } else {
            adv[b] = static_cast<int>(std::lround(Width(fm, shown)));
        }
    }
    return adv;
}

// Tamil face: the font's own ascent and descent leave room for marks the letters never use; the
// line takes the extent of the letters actually drawn (every byte shown alone or in its letters).
std::pair<long, long> TamilExtent(const QFontMetricsF& fm) {
    double top = 0, bottom = 0;
    for (int b = 32; b < 256; ++b) {
        for (int c = 32; c < 256; ++c) {
            std::string joined;
            std::string text{static_cast<char>(b), static_cast<char>(c)};
            if (!OneLetter(text, joined) && !OneLetter(text.substr(0, 1), joined)) continue;
            const QRectF r = fm.tightBoundingRect(QString::fromUtf8(joined.data(), static_cast<int>(joined.size())));
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
    }
    return {std::lround(-top), std::lround(bottom)};
}

std::vector<int> LatinAdvances(const QFontMetricsF& fm) {
    std::vector<int> adv(256, 0);
    for (int b = 32; b < 256; ++b) {
        if (b == 127) continue;
        adv[b] = static_cast<int>(std::lround(fm.horizontalAdvance(QChar(static_cast<char16_t>(b)))));
    }
    return adv;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::set<std::pair<std::string, bool>> families;
    for (const platform::ScreenFace& face : platform::ScreenFaces())
        families.emplace(std::string(face.family), face.tamil);

    std::printf("// Committed advance widths of the screen faces, in thousandths of an em.\n");
    std::printf("// BEGIN GENERATED CODE by qt/facemetrics_main.cpp; do not edit.\n");
    std::printf("// Regenerate: QT_QPA_PLATFORM=offscreen build/qt/facemetrics_gen > platform/FaceMetricsTables.cpp\n");
    std::printf("#include \"platform/FaceMetricsTables.h\"\n\nnamespace platform {\n\n");
    std::printf("const CommittedFace kCommittedFaces[] = {\n");
    int status = 0;
    for (const auto& [family, tamil] : families) {
        for (const Style& style : kStyles) {
            QFont font(QString::fromStdString(family));
            font.setPixelSize(kEm);
            font.setBold(style.bold);
            font.setItalic(style.italic);
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setKerning(false);
            const QFontInfo info(font);
            if (info.family() != QString::fromStdString(family)) {
                std::fprintf(stderr, "facemetrics_gen: %s not installed (got %s)\n", family.c_str(),
                             info.family().toStdString().c_str());
                status = 1;
            }
            const QFontMetricsF fm(font);
            const std::vector<int> adv = tamil ? TamilAdvances(fm) : LatinAdvances(fm);
            const auto [ascent, descent] =
                tamil ? TamilExtent(fm) : std::pair<long, long>{std::lround(fm.ascent()), std::lround(fm.descent())};
            std::printf("    {\"%s\", %s, %s, %s, %ld, %ld, {", family.c_str(), style.bold ? "true" : "false",
                        style.italic ? "true" : "false", tamil ? "true" : "false", ascent, descent);
            for (int b = 0; b < 256; ++b) std::printf("%s%s%d", b ? "," : "", b % 16 == 0 ? "\n        " : " ", adv[b]);
            std::printf("}},\n");
        }
    }
    std::printf("};\n\nconst std::size_t kCommittedFaceCount = sizeof kCommittedFaces / sizeof kCommittedFaces[0];\n\n");
    std::printf("} // namespace platform\n// END GENERATED CODE\n");
    return status;
}
