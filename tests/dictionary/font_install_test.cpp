// Font installation: the copy loop, the registration loop, its messages and the installed flag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "dictionary/FontInstall.h"

namespace {

// Scripted results; every call is logged.
class ScriptedSteps : public FontInstallSteps {
public:
    // Answers to the copy calls by index; a call past the end of the list fails, so {false} fails
    // every copy.
    std::vector<bool> copies{true, true, true};
    // A call past the end returns 1, so an empty list means that every registration step succeeds.
    std::vector<int> results; // consumed in call order by the registration steps
    std::vector<std::string> log;
    std::vector<std::string> messages;

    bool CopyFontFile(const std::string& from, const std::string& to) override
    {
        // Logged before the answer is looked up, so a failed copy appears in the log too.
        log.push_back("copy " + from + " -> " + to);
        const size_t i = copyCalls++;
        return i < copies.size() && copies[i];
    }
    int AddFontResource(const std::string& path) override { return Next("add " + path); }
    int RecordFontFace(const std::string& face, const std::string& path) override
    {
        return Next("record " + face + "=" + path);
    }
    int BroadcastFontChange() override { return Next("broadcast"); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

private:
    // Add, record and broadcast share one counter, so with three calls per font index 4 is the
    // record step of the second font.
    int Next(const std::string& what)
    {
        log.push_back(what);
        const size_t i = resultCalls++;
        return i < results.size() ? results[i] : 1;
    }
    size_t copyCalls = 0;
    size_t resultCalls = 0;
};

} // namespace

TEST(FontInstall, FullRunCopiesThenRegistersEachFace)
{
    ScriptedSteps steps;
    EXPECT_EQ(InstallFonts("/data/TamFont/", "/home/u/.local/share/fonts/", steps), 1);
    // The vectors are compared whole, which fixes the order: all copies come first, then add,
    // record and broadcast for one font before the next begins.
    const std::vector<std::string> expected = {
        "copy /data/TamFont/Tam_mvdn.ttf -> /home/u/.local/share/fonts/Tam_mvdn.ttf",
        "copy /data/TamFont/Tam_mvdb.TTF -> /home/u/.local/share/fonts/Tam_mvdb.TTF",
        "copy /data/TamFont/TREV.TTF -> /home/u/.local/share/fonts/TREV.TTF",
        "add /home/u/.local/share/fonts/Tam_mvdn.ttf",
        "record TAM_VILARO_Marvidu=/home/u/.local/share/fonts/Tam_mvdn.ttf",
        "broadcast",
        "add /home/u/.local/share/fonts/Tam_mvdb.TTF",
        "record TAM_VILARO_Marvidu Bold=/home/u/.local/share/fonts/Tam_mvdb.TTF",
        "broadcast",
        "add /home/u/.local/share/fonts/TREV.TTF",
        "record Trevasi=/home/u/.local/share/fonts/TREV.TTF",
        "broadcast",
    };
    EXPECT_EQ(steps.log, expected);
    EXPECT_TRUE(steps.messages.empty());
}

// A 0 from any step ends the registration with a message, while a failed copy only adds a message.
// The flag is 1 only if the last result is exactly 1: a final 2 gives flag 0 without a message,
// though larger values earlier do no harm.
TEST(FontInstall, FlagAndMessagesFollowThePlatformResults)
{
    struct Row {
        const char* name;
        std::vector<bool> copies;
        std::vector<int> results;
        int flag;
        // Compared exactly, including the leading blank that the copy and broadcast messages have
        // and the add and record message lacks.
        std::vector<std::string> messages;
        // Registration calls made before the run ended: {1, 1, 1, 1, 0} stops at the fifth, a full
        // run makes 9.
        size_t registrationCalls;
    };
    const Row rows[] = {
        {"all succeed", {true, true, true}, {}, 1, {}, 9},
        {"first copy fails, registration still runs", {false}, {}, 1, {" Unable to copy Font"}, 9},
        {"second copy fails", {true, false}, {}, 1, {" Unable to copy Font"}, 9},
        {"add fails on the first font", {true, true, true}, {0}, 0, {"Fail To Install Font"}, 1},
        {"record fails on the second font", {true, true, true}, {1, 1, 1, 1, 0}, 0, {"Fail To Install Font"}, 5},
        {"broadcast fails on the last font", {true, true, true}, {1, 1, 1, 1, 1, 1, 1, 1, 0}, 0,
         {" Fail To Install Font"}, 9},
        {"last result not exactly 1", {true, true, true}, {1, 1, 1, 1, 1, 1, 1, 1, 2}, 0, {}, 9},
        {"earlier results above 1 are fine", {true, true, true}, {3, 5, 2, 1, 1, 1, 1, 1, 1}, 1, {}, 9},
        {"copy failure and registration failure", {false}, {1, 0}, 0,
         {" Unable to copy Font", "Fail To Install Font"}, 2},
    };
    for (const Row& row : rows) {
        // A fresh object per row starts both call counters at zero.
        ScriptedSteps steps;
        steps.copies = row.copies;
        steps.results = row.results;
        EXPECT_EQ(InstallFonts("/s/", "/t/", steps), row.flag) << row.name;
        EXPECT_EQ(steps.messages, row.messages) << row.name;
        size_t registrations = 0;
        // With start position 0, rfind matches only at the front of the entry, so this counts the
        // entries that are not copies.
        for (const auto& entry : steps.log)
            registrations += entry.rfind("copy ", 0) != 0;
        EXPECT_EQ(registrations, row.registrationCalls) << row.name;
    }
}

TEST(FontInstall, Folders)
{
    EXPECT_EQ(FontSourceFolder("/data"), "/data/TamFont/");
    EXPECT_EQ(FontSourceFolder("/"), "/TamFont/");
    EXPECT_EQ(FontSourceFolder(""), "TamFont/");

    const char* oldData = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the later setenv calls may invalidate the pointer from getenv;
    // afterwards the pointer serves only to tell whether the variable was set.
    const std::string savedData = oldData ? oldData : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(UserFontFolder(), "/x/data/fonts/");
    // A relative XDG_DATA_HOME is passed over, and the folder is built from HOME as if the
    // variable were unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/me", 1);
    EXPECT_EQ(UserFontFolder(), "/home/me/.local/share/fonts/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserFontFolder(), "/home/me/.local/share/fonts/");
    // No else is needed here, since the variable is already unset at this point; HOME still holds
    // the test's value and needs one.
    if (oldData)
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}
