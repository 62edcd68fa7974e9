// Real and recording implementations of the clock, message box, sound and font registry.
#include "platform/Services.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

// Provides time, message boxes, sound state, font installation and conversion of font text to and
// from UTF-8, with no display or sound device needed. The recording classes log calls and answer
// with preset values; RecordingSound also hands each call on to SilentSound, so its playing state
// follows the same rules. DirectoryFontRegistry holds a map from face to font file, filled from
// fonts.ini at construction and written back whole on a profile write.
std::int64_t SteadyClock::NowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int StderrMessageBox::Show(const std::string& text, const std::string& caption, unsigned)
{
    std::fprintf(stderr, "%s: %s\n", caption.empty() ? "message" : caption.c_str(), text.c_str());
    return 1;
}

int RecordingMessageBox::Show(const std::string& text, const std::string& caption, unsigned type)
{
    shown.push_back({text, caption, type});
    return answer;
}

static bool FileExists(const std::string& path)
{
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

void SilentSound::Start(const std::string& path, bool loop)
{
    // Cleared before the check, so that a missing file leaves the state silent and not looping.
    m_current.clear();
    m_looping = false;
    if (!FileExists(path))
        return;
    m_current = path;
    m_looping = loop;
}

void SilentSound::PlayOnce(const std::string& path) { Start(path, false); }
void SilentSound::PlayLooped(const std::string& path) { Start(path, true); }
void SilentSound::Stop()
{
    m_current.clear();
    m_looping = false;
}

void RecordingSound::PlayOnce(const std::string& path)
{
    // Logged before the state changes, so a call for a missing file is recorded too, with found
    // false.
    calls.push_back({Op::PlayOnce, path, FileExists(path)});
    SilentSound::PlayOnce(path);
}

void RecordingSound::PlayLooped(const std::string& path)
{
    calls.push_back({Op::PlayLooped, path, FileExists(path)});
    SilentSound::PlayLooped(path);
}

void RecordingSound::Stop()
{
    calls.push_back({Op::Stop, "", false});
    SilentSound::Stop();
}

DirectoryFontRegistry::DirectoryFontRegistry(std::string directory) : m_directory(std::move(directory))
{
    // "/fonts//" becomes "/fonts", while a lone "/" is kept, as an empty string would no longer
    // name the root.
    while (m_directory.size() > 1 && m_directory.back() == '/')
        m_directory.pop_back();
    LoadProfile();
}

std::string DirectoryFontRegistry::DefaultDirectory()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A variable set to an empty string counts as unset, here and for HOME, which falls back to
    // the current directory.
    if (data && *data) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/tamildict/fonts";
}

std::string DirectoryFontRegistry::SystemDirectory()
{
    std::error_code ec;
    // Made on demand, so the folder need not exist beforehand. An error is not reported here; the
    // path is returned all the same.
    fs::create_directories(m_directory, ec);
    return m_directory;
}

bool DirectoryFontRegistry::CopyFile(const std::string& from, const std::string& to)
{
    // O_NONBLOCK keeps the open from hanging when the path names a pipe without a writer; the
    // regular-file check below then rejects it.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return false;
    struct stat info {};
    // Asks the open descriptor rather than the path, so the answer concerns the very file that is
    // read.
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    // Copy to a temporary beside the target and rename over it: a program that has the old file mapped
    // (the font library maps font files) keeps its pages instead of faulting on a truncated file. The
    // temporary is made exclusively under a unique name, so nothing planted there is written through.
    std::string temporary = to + ".part-XXXXXX";
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return false;
    }
    // mkostemp creates the file readable by its owner only, so the source's permission bits are
    // copied over; the mask drops set-user-ID and the like.
    bool ok = ::fchmod(out, info.st_mode & 0777) == 0;
    char buffer[1 << 16];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Zero is the end of the file and a success; a negative count is a read error.
            ok = got == 0;
            break;
        }
        // A write may take less than it was offered: if 40000 of 65536 bytes go out, the next
        // round offers the remaining 25536 from offset 40000.
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            ok = put > 0;
            done += put > 0 ? put : 0;
        }
    }
    ::close(in);
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    ok = ok && ::fsync(out) == 0;
    // The close stands first in the expression so that it runs even when ok is already false; its
    // own failure counts as a failed copy.
    ok = ::close(out) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), to.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

int DirectoryFontRegistry::AddFontResource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    // Also ends here when the file cannot be opened or has fewer than four bytes.
    if (!in.read(magic, 4))
        return 0;
    static const char kTrueType[4] = {0, 1, 0, 0};
    const bool font = std::memcmp(magic, kTrueType, 4) == 0 || std::memcmp(magic, "OTTO", 4) == 0 ||
                      std::memcmp(magic, "true", 4) == 0 || std::memcmp(magic, "ttcf", 4) == 0;
    if (!font)
        return 0;
    m_added.push_back(path);
    return 1;
}

bool DirectoryFontRegistry::WriteProfileString(const std::string& section, const std::string& key,
                                               const std::string& value)
{
    if (section != "Fonts" || key.empty())
        return false;
    m_faces[key] = value;
    // Truncates and rewrites the file from the whole map, so faces loaded at construction survive
    // when one more is added.
    std::ofstream out(SystemDirectory() + "/fonts.ini", std::ios::trunc);
    if (!out)
        return false;
    out << "[Fonts]\n";
    for (const auto& [face, file] : m_faces)
        out << face << '=' << file << '\n';
    return static_cast<bool>(out);
}

int DirectoryFontRegistry::BroadcastFontChange() { return 1; }

std::string DirectoryFontRegistry::FontFileOf(const std::string& face) const
{
    auto it = m_faces.find(face);
    return it == m_faces.end() ? std::string() : it->second;
}

void DirectoryFontRegistry::LoadProfile()
{
    std::ifstream in(m_directory + "/fonts.ini");
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        // Skips section headers and lines without a separator; a missing file yields no lines and
        // leaves the map empty.
        if (line.empty() || line[0] == '[' || eq == std::string::npos)
            continue;
        // Splits at the first '=', so the file name may contain one but the face name may not.
        m_faces[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

bool RecordingFontRegistry::CopyFile(const std::string& from, const std::string& to)
{
    log.push_back("copy " + from + " -> " + to);
    return copyResult;
}

int RecordingFontRegistry::AddFontResource(const std::string& path)
{
    log.push_back("add " + path);
    return addResult;
}

bool RecordingFontRegistry::WriteProfileString(const std::string& section, const std::string& key,
                                               const std::string& value)
{
    log.push_back("profile " + section + " " + key + " " + value);
    // The call is logged either way, but the face is stored only on success, so FontFileOf agrees
    // with the scripted result.
    if (profileResult)
        faces[key] = value;
    return profileResult;
}

int RecordingFontRegistry::BroadcastFontChange()
{
    log.push_back("broadcast");
    return broadcastResult;
}

std::string RecordingFontRegistry::FontFileOf(const std::string& face) const
{
    auto it = faces.find(face);
    return it == faces.end() ? std::string() : it->second;
}

std::string FaceTextConverter::ToUnicode(std::string_view fontText, std::string_view) const
{
    std::string out;
    for (unsigned char b : fontText) {
        // Each byte is taken as the code point of the same value: below 0x80 it stays one byte,
        // otherwise it becomes two, as 0xE9 becomes 0xC3 0xA9.
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> FaceTextConverter::FromUnicode(std::string_view utf8, std::string_view) const
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned cp = 0;
        const std::size_t n = Utf8Length(utf8, i, cp);
        i += n > 0 ? n : 1;   // a malformed byte stands for nothing
        // Code points up to 0xFF come back as one byte; higher ones are dropped, so the result can
        // have fewer elements than the text has characters.
        if (n > 0 && cp <= 0xFF)
            out.emplace_back(1, static_cast<char>(cp));
    }
    return out;
}

} // namespace platform
