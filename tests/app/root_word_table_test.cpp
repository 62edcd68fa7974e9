// Real inflected forms of the sample dictionary's words, typed into the main window under the
// root-word option: each must list exactly the entries of its roots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analyser/WordTable.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace {

// Typed forms and expected roots go through this same conversion, so they are compared with the
// result headwords in one notation, not as Unicode text.
std::string Codes(const char* unicode) { return UnicodeToCodes(unicode).codes; }

// One row of the table. The test turns each row into two steps, one that searches and one that
// checks, so a new form needs no code beyond its row.
struct Form {
    const char* typed;
    // All the roots whose entries must be listed, and no others. Order does not matter, because
    // the check compares sets. Most rows have one root; "அம்மாவை" has two, "அம்மா" and "மா".
    std::vector<const char*> roots;
};

// clang-format off
const std::vector<Form> kForms = {
    // Case endings of nouns.
    {"மரத்தை", {"மரம்"}}, {"மரத்தில்", {"மரம்"}}, {"மரத்துக்கு", {"மரம்"}}, {"மரத்தின்", {"மரம்"}},
    {"மரத்தால்", {"மரம்"}}, {"மரத்தோடு", {"மரம்"}}, {"வீட்டை", {"வீடு"}}, {"வீட்டில்", {"வீடு"}},
    {"வீட்டுக்கு", {"வீடு"}}, {"கடலில்", {"கடல்"}}, {"கடலுக்கு", {"கடல்"}}, {"கடைக்கு", {"கடை"}},
    {"கடையில்", {"கடை"}}, {"பூனையை", {"பூனை"}}, {"புத்தகத்தை", {"புத்தகம்"}}, {"பள்ளிக்கு", {"பள்ளி"}},
    {"பள்ளியில்", {"பள்ளி"}}, {"நாயை", {"நாய்"}}, {"நாய்க்கு", {"நாய்"}}, {"கண்ணில்", {"கண்"}},
    {"கையில்", {"கை"}}, {"தண்ணீரில்", {"தண்ணீர்"}}, {"ஊருக்கு", {"ஊர்"}}, {"ஊரில்", {"ஊர்"}},
    {"தலையில்", {"தலை"}}, {"மழையில்", {"மழை"}}, {"மீனை", {"மீன்"}}, {"பாலை", {"பால்"}},
    {"யானையை", {"யானை"}}, {"பூவை", {"பூ"}}, {"தேனை", {"தேன்"}},
    {"அப்பாவிடம்", {"அப்பா"}}, {"நண்பனுக்கு", {"நண்பன்"}}, {"ஆசிரியருக்கு", {"ஆசிரியர்"}},
    // The prefixed-word rule reads the stem of அம்மா as மா too.
    {"அம்மாவை", {"அம்மா", "மா"}}, {"அம்மாவுக்கு", {"அம்மா", "மா"}},
    // Plurals.
    {"மரங்கள்", {"மரம்"}}, {"மரங்களை", {"மரம்"}}, {"மரங்களில்", {"மரம்"}}, {"வீடுகள்", {"வீடு"}},
    {"கடைகள்", {"கடை"}}, {"பூனைகள்", {"பூனை"}}, {"புத்தகங்கள்", {"புத்தகம்"}}, {"நாய்கள்", {"நாய்"}},
    {"யானைகள்", {"யானை"}}, {"பறவைகள்", {"பறவை"}}, {"குழந்தைகள்", {"குழந்தை"}},
    // Pronouns with case endings and clitics.
    {"அவனை", {"அவன்"}}, {"அவளுக்கு", {"அவள்"}}, {"அவனும்", {"அவன்"}}, {"அவன்தான்", {"அவன்"}},
    {"அவனா", {"அவன்"}}, {"அவனே", {"அவன்"}}, {"இதுவும்", {"இது"}},
    // Clitics on nouns, adverbs and pronouns.
    {"மரமும்", {"மரம்"}}, {"வீடும்", {"வீடு"}}, {"மரமா", {"மரம்"}}, {"புத்தகமா", {"புத்தகம்"}},
    {"அதுதான்", {"அது"}}, {"இங்கேதான்", {"இங்கே"}}, {"யாரும்", {"யார்"}}, {"யாரோ", {"யார்"}},
    {"தெரியுமா", {"தெரியும்"}},
    // Tenses and persons.
    {"படித்தான்", {"படி"}}, {"படிக்கிறான்", {"படி"}}, {"படிப்பான்", {"படி"}}, {"படித்தாள்", {"படி"}},
    {"படித்தார்கள்", {"படி"}}, {"பேசினான்", {"பேசு"}}, {"பேசுகிறான்", {"பேசு"}}, {"பேசுவான்", {"பேசு"}},
    {"செய்தான்", {"செய்"}}, {"செய்கிறாள்", {"செய்"}}, {"செய்வான்", {"செய்"}}, {"தூங்கினான்", {"தூங்கு"}},
    {"எழுதினாள்", {"எழுது"}}, {"எழுதுகிறேன்", {"எழுது"}}, {"பார்த்தேன்", {"பார்"}},
    {"பார்க்கிறோம்", {"பார்"}}, {"பார்ப்பார்கள்", {"பார்"}}, {"கேட்டான்", {"கேள்"}},
    {"கேட்கிறான்", {"கேள்"}}, {"கேட்பான்", {"கேள்"}}, {"சாப்பிட்டான்", {"சாப்பிடு"}},
    {"சாப்பிடுகிறான்", {"சாப்பிடு"}}, {"சாப்பிடுவான்", {"சாப்பிடு"}}, {"போட்டான்", {"போடு"}},
    {"விட்டான்", {"விடு"}}, {"நடந்தான்", {"நட"}}, {"நடக்கிறான்", {"நட"}}, {"நடப்பான்", {"நட"}},
    {"திறந்தான்", {"திற"}}, {"உண்டான்", {"உண்"}}, {"உண்டது", {"உண்"}}, {"கற்றான்", {"கல்"}},
    {"நின்றான்", {"நில்"}}, {"காய்ந்தது", {"காய்"}}, {"வளர்ந்தான்", {"வளர்"}}, {"வளர்த்தான்", {"வளர்"}},
    {"ஓடினான்", {"ஓடு"}}, {"ஆடினாள்", {"ஆடு"}}, {"குடித்தான்", {"குடி"}}, {"சிரித்தாள்", {"சிரி"}},
    {"கொடுத்தான்", {"கொடு"}}, {"தேடினான்", {"தேடு"}}, {"வாங்கினான்", {"வாங்கு"}},
    {"விளையாடினார்கள்", {"விளையாடு"}}, {"எழுந்தான்", {"எழு"}}, {"அழுதாள்", {"அழு"}},
    // Participles, infinitives and other non-finite forms.
    {"படித்து", {"படி"}}, {"படித்த", {"படி"}}, {"பேசி", {"பேசு"}}, {"படிக்க", {"படி"}}, {"கற்க", {"கல்"}},
    {"படிக்கலாம்", {"படி"}}, {"போகலாம்", {"போ"}}, {"படிக்காமல்", {"படி"}}, {"வராமல்", {"வா"}},
    // Negatives.
    {"படிக்கவில்லை", {"படி"}}, {"பேசவில்லை", {"பேசு"}}, {"வரவில்லை", {"வா"}}, {"எழுதவில்லை", {"எழுது"}},
    {"படிக்காது", {"படி"}}, {"படிக்கமாட்டான்", {"படி"}}, {"பேசமாட்டாள்", {"பேசு"}},
    // Questions.
    {"படித்தானா", {"படி"}}, {"வந்தானா", {"வா"}}, {"வருமா", {"வா"}}, {"போனாயா", {"போ"}},
    {"பார்த்தாயா", {"பார்"}}, {"செய்தீர்களா", {"செய்"}},
    // Irregular verbs.
    {"வந்தான்", {"வா"}}, {"வந்தேன்", {"வா"}}, {"வந்தார்கள்", {"வா"}}, {"வருகிறான்", {"வா"}},
    {"வருவான்", {"வா"}}, {"போனான்", {"போ"}}, {"போனார்கள்", {"போ"}}, {"போகிறான்", {"போ"}},
    {"சொன்னான்", {"சொல்"}}, {"சொன்னேன்", {"சொல்"}}, {"சொல்கிறான்", {"சொல்"}},
    // A noun of a person's trade or place: -க்காரன், -க்காரர், -க்காரி.
    {"வண்டிக்காரன்", {"வண்டி"}}, {"கடைக்காரன்", {"கடை"}}, {"கடைக்காரி", {"கடை"}},
    {"வீட்டுக்காரன்", {"வீடு"}}, {"வீட்டுக்காரர்", {"வீடு"}},
};
// clang-format on

class RootWordTable : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp at once, so without the sample data the root-word option is
    // not set up and the test body does not run: the test counts as skipped, not failed.
    void SetUp() override
    {
        if (!CopySampleData(folder.Path()))
            GTEST_SKIP() << "the sample data folder has not been built";
        UseRootWordSearch(folder);
    }

    // Declared before the driver, so the folder is created first and is destroyed only after the
    // driver is gone.
    ScopedFolder folder{"rootwordtable"};
    platform::HeadlessDriver driver;
};

} // namespace

// Searches for every form in a single run of the program, so each search starts from the window
// state the previous one left. A failed word is reported by its typed form and the run goes on to
// the next, so one run shows every wrong row.
TEST_F(RootWordTable, InflectedFormsListTheirRootsEntries)
{
    std::vector<std::function<void()>> steps;
    for (const Form& f : kForms) {
        // The steps run only inside RunApplication, after this loop has ended, so each keeps its
        // own copy of the row. A click is only queued here; its effect can be checked no earlier
        // than the next step.
        steps.push_back([&, f] {
            g_dlgMain.m_ctlInput.SetWindowText(CodesToTamFontText(Codes(f.typed)));
            driver.Click(g_dlgMain, IDC_SEARCH);
        });
        steps.push_back([&, f] {
            // Any other innermost dialog means the search ended in a notice. It has to be closed
            // before the next step, whose click is meant for the main window. The return skips the
            // list checks, which would only repeat the same failure.
            if (platform::System::Get().InnermostModal() != &g_dlgMain) {
                ADD_FAILURE() << f.typed << ": not found";
                driver.Key(platform::kKeyEscape);  // the notice
                return;
            }
            std::set<std::string> expected;
            for (const char* root : f.roots)
                expected.insert(Codes(root));
            const std::vector<std::string> heads = ResultHeadwordCodes();
            // Sets make repeated headwords count once: a list of "மரம்" twice passes for "மரத்தை",
            // while an extra "மா" or an empty list fails.
            EXPECT_EQ(std::set<std::string>(heads.begin(), heads.end()), expected) << f.typed;
            // Being listed is not enough: the search must also have left some text in the meaning
            // view.
            EXPECT_GT(g_dlgMain.MeaningView().GetTextLength(), 0) << f.typed;
        });
    }
    RunApplication(driver, steps);
}
