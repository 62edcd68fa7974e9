// Message boxes through Qt and sound through SDL2_mixer.
#include "qt/QtServices.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QMessageBox>
#include <QString>

#ifdef TAMILDICT_HAVE_SDL_MIXER
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::qt {

namespace {

QClipboard::Mode ModeOf(bool selection)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return selection && clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
}

} // namespace

std::string QtClipboard::Text(bool selection) const
{
    const QByteArray text = QGuiApplication::clipboard()->text(ModeOf(selection)).toUtf8();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}

void QtClipboard::SetText(const std::string& utf8, bool selection)
{
    // Without a primary selection a mouse selection must not replace the clipboard.
    if (selection && !QGuiApplication::clipboard()->supportsSelection())
        return;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())), ModeOf(selection));
}


int QtMessageBox::Show(const std::string& text, const std::string& caption, unsigned type)
{
    QMessageBox box;
    box.setWindowTitle(QString::fromLatin1(caption.empty() ? "Tolvi Tamil e-Lexivo" : caption.c_str()));
    box.setText(QString::fromLatin1(text.c_str()));
    if ((type & 0xF) == kMbOkCancel)
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    else if ((type & 0xF) == kMbYesNo)
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    else
        box.setStandardButtons(QMessageBox::Ok);
    box.setIcon((type & kMbIconStop) ? QMessageBox::Critical : QMessageBox::Information);
    switch (box.exec()) {
    case QMessageBox::Cancel: return 2;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return 1;
    }
}

#ifdef TAMILDICT_HAVE_SDL_MIXER

namespace {

// The audio libraries report a missing device on the standard error stream; without a device the
// program stays silent and says nothing, so their reports go nowhere while the device is opened.
class QuietStderr {
public:
    QuietStderr()
    {
        std::fflush(stderr);
        m_saved = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 2);
            close(null);
        }
    }
    ~QuietStderr()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

} // namespace

MixerSound::MixerSound()
{
    QuietStderr quiet;
    // The library would catch SIGINT and SIGTERM for an event queue we never read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    m_open = true;
}

MixerSound::~MixerSound()
{
    if (!m_open)
        return;
    Stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::Play(const std::string& path, bool loop)
{
    Stop();
    if (!m_open)
        return;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return;   // a missing or unreadable file plays nothing
    if (Mix_PlayChannel(0, chunk, loop ? -1 : 0) < 0) {
        Mix_FreeChunk(chunk);
        return;
    }
    m_chunk = chunk;
    m_current = path;
}

void MixerSound::Stop()
{
    if (m_open)
        Mix_HaltChannel(0);
    if (m_chunk)
        Mix_FreeChunk(static_cast<Mix_Chunk*>(m_chunk));
    m_chunk = nullptr;
    m_current.clear();
}

bool MixerSound::IsPlaying() const { return m_open && m_chunk && Mix_Playing(0) != 0; }

#else

MixerSound::MixerSound() = default;
MixerSound::~MixerSound() = default;
void MixerSound::Play(const std::string&, bool) {}
void MixerSound::Stop() { m_current.clear(); }
bool MixerSound::IsPlaying() const { return false; }

#endif

} // namespace platform::qt
