// The real services on a desktop: message boxes as Qt dialogs, sound through SDL2_mixer (silent when
// there is no audio device or no SDL2_mixer), and the desktop clipboard.
#pragma once

#include "platform/Services.h"

#include <string>

namespace platform::qt {

class QtClipboard final : public ClipboardService {
public:
    std::string Text(bool selection) const override;
    void SetText(const std::string& utf8, bool selection) override;
};

class QtMessageBox final : public MessageBoxService {
public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override;
};

class MixerSound final : public SoundService {
public:
    MixerSound();
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void PlayOnce(const std::string& path) override { Play(path, false); }
    void PlayLooped(const std::string& path) override { Play(path, true); }
    void Stop() override;
    bool IsPlaying() const override;
    std::string Current() const override { return IsPlaying() ? m_current : std::string(); }
    bool HasDevice() const { return m_open; }

private:
    void Play(const std::string& path, bool loop);
    bool m_open = false;
    void* m_chunk = nullptr;
    std::string m_current;
};

} // namespace platform::qt
