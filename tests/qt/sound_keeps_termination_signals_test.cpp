// Opening the sound device leaves the termination signals alone: the audio library's own handlers
// turned SIGTERM and SIGINT into events nobody reads, so the program could not be ended by them.
#include "qt/QtServices.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

TEST(MixerSound, TerminationSignalsKeepTheirDefaultAction)
{
    // A file-backed audio device, so that the device really opens here.
    const auto file = std::filesystem::temp_directory_path() / "tamildict-sound-signal-test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        platform::qt::MixerSound sound;
        for (int sig : {SIGTERM, SIGINT}) {
            struct sigaction action {};
            ASSERT_EQ(sigaction(sig, nullptr, &action), 0);
            EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << sig;
        }
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(file);
}
