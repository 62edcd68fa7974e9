// Face names to real fonts, and font text to drawable pieces.
#include "qt/QtFaces.h"

#include "platform/System.h"
#include "tamiltext/UnicodeTamil.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <map>

namespace platform::qt {

namespace {

// Settles which real font a face name stands for and how the bytes written in that face are read.
// ChooseFace gives a FaceChoice, which the caller passes to MakeFont for the font and to one of
// the two text functions for the string. The same choice must serve both, as its flags say whether
// the bytes are Tamil font codes or Latin-1. Installed font files are loaded once per face name
// and kept in a map for the whole process.
struct FaceRow {
    const char* face;
    const char* family;
    bool tamil;
    bool bold;
};

// The faces the dialog code names, and the real fonts that stand for them.
const FaceRow kFaceTable[] = {
    {"TAM_VILARO_Marvidu", "Lohit Tamil", true, false},
    {"TAM_VILARO_Marvidu Bold", "Lohit Tamil", true, true},
    {"Trevasi", "Liberation Serif", false, false},
    {"Arial", "Liberation Sans", false, false},
    {"Arial Black", "Liberation Sans", false, true},
    {"MS Sans Serif", "Liberation Sans", false, false},
    {"Times New Roman", "Liberation Serif", false, false},
    {"Courier New", "Liberation Mono", false, false},
};

QString InstalledFamily(std::string_view faceName)
{
    // Failures are kept too, as an empty family, so a face without a usable file is looked up only
    // once.
    static std::map<std::string, QString> loaded;
    const std::string face(faceName);
    auto it = loaded.find(face);
    if (it != loaded.end())
        return it->second;
    QString family;
    const std::string file = System::Get().Fonts().FontFileOf(face);
    QFile font(QString::fromStdString(file));
    if (!file.empty() && font.open(QIODevice::ReadOnly)) {
        // Loaded from memory: a font file that is rewritten later (the next font installation)
        // cannot pull the glyphs from under the screen.
        const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
        // A negative id means Qt could not read the data as a font; the family then stays empty.
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (!families.isEmpty())
            family = families.front();
    }
    loaded[face] = family;
    return family;
}

// substr clips at the end of a short name, so "TA" is compared whole and simply differs from
// "TAM".
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

} // namespace

QString TamilFamily() { return QStringLiteral("Lohit Tamil"); }
QString LatinFamily() { return QStringLiteral("Liberation Sans"); }

// An unknown name without a known prefix ends up as Liberation Sans with Latin-1 text.
FaceChoice ChooseFace(std::string_view faceName)
{
    FaceChoice choice;
    choice.family = LatinFamily();
    bool known = false;
    for (const FaceRow& row : kFaceTable) {
        if (faceName == row.face) {
            choice.family = QString::fromLatin1(row.family);
            choice.tamil = row.tamil;
            choice.bold = row.bold;
            known = true;
            break;
        }
    }
    // "TAM" alone is not taken as a Tamil face, while "TAB" alone is. The table goes first, so its
    // own TAM names keep their bold flag.
    if (!known && ((StartsWith(faceName, "TAM") && faceName.size() > 3) || StartsWith(faceName, "TAB"))) {
        choice.family = TamilFamily();
        choice.tamil = true;
        choice.tab = StartsWith(faceName, "TAB");
    }
    // Only the family is replaced. The Tamil, TAB and bold flags still follow the name, because
    // they describe the text and not the file.
    const QString installed = InstalledFamily(faceName);
    if (!installed.isEmpty())
        choice.family = installed;
    return choice;
}

QFont MakeFont(const FaceChoice& face, int pixelHeight, bool bold, bool italic)
{
    QFont font(face.family);
    // Qt accepts only sizes above 0, so 12 stands in for anything else.
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 12);
    // Either source is enough: "Arial Black" is bold even when the caller does not ask for it.
    font.setBold(bold || face.bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// start and length count bytes of the input, not characters of the result, so a caller can match
// each piece to its byte positions even where one Tamil letter spans several bytes.
std::vector<TextPiece> SplitFontText(std::string_view bytes, const FaceChoice& face)
{
    std::vector<TextPiece> pieces;
    if (face.tamil) {
        for (const UnicodeLetter& letter : FontTextToUnicodeLetters(bytes, face.tab))
            pieces.push_back({letter.start, letter.length, QString::fromUtf8(letter.text.data(), static_cast<int>(letter.text.size()))});
        return pieces;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i)
        pieces.push_back({i, 1, QString(QChar(static_cast<unsigned char>(bytes[i])))});
    return pieces;
}

// The whole text as one string, for callers that do not place letters by byte position.
QString FontTextToQString(std::string_view bytes, const FaceChoice& face)
{
    if (face.tamil) {
        const std::string utf8 = FontTextToUnicode(bytes, face.tab);
        return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
    }
    return QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace platform::qt
