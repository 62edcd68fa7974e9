// The services behind interfaces (clock, message box, sound, font registry), with the real and the
// recording implementations. The window layer holds one of each (platform::System).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Milliseconds on a monotonic clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    std::int64_t NowMs() const override;
};

// A clock that moves only when told: timers in tests fire when the test advances it.
class ManualClock final : public Clock {
public:
    std::int64_t NowMs() const override { return m_now; }
    void Advance(std::int64_t ms) { m_now += ms; }
    void Set(std::int64_t ms) { m_now = ms; }

private:
    std::int64_t m_now = 0;
};

// Message box types and answers, as the dialog code passes and reads them.
enum MessageBoxType : unsigned { kMbOk = 0, kMbOkCancel = 1, kMbYesNo = 4, kMbIconStop = 0x10 };
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Modal; may be called before any window exists. Returns the button pressed (IDOK for an OK box).
    virtual int Show(const std::string& text, const std::string& caption, unsigned type) = 0;
};

// Without a display: the text goes to the standard error stream and the answer is OK.
class StderrMessageBox final : public MessageBoxService {
public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override;
};

class RecordingMessageBox final : public MessageBoxService {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned type = 0;
    };
    int Show(const std::string& text, const std::string& caption, unsigned type) override;
    std::vector<Shown> shown;
    int answer = 1;  // IDOK
};

// One channel: a new sound replaces the one playing; a missing file plays nothing (and still stops the
// old one); stopping with nothing playing is harmless.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void PlayOnce(const std::string& path) = 0;
    virtual void PlayLooped(const std::string& path) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual std::string Current() const = 0;  // the file playing, empty when silent
};

// No sound device: keeps the state a real device would have (a sound played once counts as playing
// until it is stopped or replaced, since nothing measures its length here).
class SilentSound : public SoundService {
public:
    void PlayOnce(const std::string& path) override;
    void PlayLooped(const std::string& path) override;
    void Stop() override;
    bool IsPlaying() const override { return !m_current.empty(); }
    std::string Current() const override { return m_current; }
    bool Looping() const { return m_looping; }

protected:
    void Start(const std::string& path, bool loop);
    std::string m_current;
    bool m_looping = false;
};

class RecordingSound final : public SilentSound {
public:
    enum class Op { PlayOnce, PlayLooped, Stop };
    struct Call {
        Op op;
        std::string path;
        bool found = false;  // the file existed
    };
    void PlayOnce(const std::string& path) override;
    void PlayLooped(const std::string& path) override;
    void Stop() override;
    std::vector<Call> calls;
};

// Flags of the sound call of the dialog code.
enum SoundFlags : unsigned { kSndSync = 0, kSndAsync = 1, kSndLoop = 8 };

// The clipboard: Unicode text (UTF-8). `selection` names the primary selection that a middle click
// pastes; where the screen has none, it is the clipboard itself.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual std::string Text(bool selection) const = 0;
    virtual void SetText(const std::string& utf8, bool selection) = 0;
};

// A clipboard in memory (tests, and a program without a screen).
class MemoryClipboard final : public ClipboardService {
public:
    std::string Text(bool selection) const override { return selection ? m_selection : m_clipboard; }
    void SetText(const std::string& utf8, bool selection) override { (selection ? m_selection : m_clipboard) = utf8; }

private:
    std::string m_clipboard;
    std::string m_selection;
};

// Font text of a face to Unicode and back, for the clipboard. The default knows Latin-1 only; the
// program installs one that knows the Tamil faces.
class FaceTextConverter {
public:
    virtual ~FaceTextConverter() = default;
    // Bytes that stand for nothing in the face are left out.
    virtual std::string ToUnicode(std::string_view fontText, std::string_view face) const;
    // One element per character or letter, in order; characters the face cannot show give none.
    virtual std::vector<std::string> FromUnicode(std::string_view utf8, std::string_view face) const;
};

// Font installation: copy a file into the system font folder, register it, record it in the "Fonts"
// profile section and tell every window. The results are those the font installation reads.
class FontRegistry {
public:
    virtual ~FontRegistry() = default;
    virtual std::string SystemDirectory() = 0;                                  // without a trailing "/"
    virtual bool CopyFile(const std::string& from, const std::string& to) = 0;  // overwrites
    virtual int AddFontResource(const std::string& path) = 0;                   // fonts added; 0 failure
    virtual bool WriteProfileString(const std::string& section, const std::string& key,
                                    const std::string& value) = 0;
    virtual int BroadcastFontChange() = 0;                                      // 1 when delivered
    // The font file registered for a face name, empty when none (read by the backend).
    virtual std::string FontFileOf(const std::string& face) const = 0;
};

// Files in a folder of our own: the "system folder" is `directory`; registration checks that the file
// is a TrueType or OpenType font; the profile lives in memory and in "fonts.ini" there.
class DirectoryFontRegistry final : public FontRegistry {
public:
    explicit DirectoryFontRegistry(std::string directory);
    // The folder under the user's data home ($XDG_DATA_HOME or ~/.local/share) + "/tamildict/fonts".
    static std::string DefaultDirectory();
    std::string SystemDirectory() override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    int AddFontResource(const std::string& path) override;
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override;
    int BroadcastFontChange() override;
    std::string FontFileOf(const std::string& face) const override;

private:
    void LoadProfile();
    std::string m_directory;
    std::map<std::string, std::string> m_faces;
    std::vector<std::string> m_added;
};

class RecordingFontRegistry final : public FontRegistry {
public:
    std::string SystemDirectory() override { return systemDirectory; }
    bool CopyFile(const std::string& from, const std::string& to) override;
    int AddFontResource(const std::string& path) override;
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override;
    int BroadcastFontChange() override;
    std::string FontFileOf(const std::string& face) const override;

    // Scripted results: every call of a kind answers with the value until it is changed.
    std::string systemDirectory = "/fonts";
    bool copyResult = true;
    int addResult = 1;
    bool profileResult = true;
    int broadcastResult = 1;
    std::vector<std::string> log;  // "copy A -> B", "add P", "profile S K V", "broadcast"
    std::map<std::string, std::string> faces;
};

} // namespace platform
