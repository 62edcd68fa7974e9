// Every picture control of the dictionary's dialogs shows a registered picture: a notice whose
// pictures named none came up as an empty grey box.
#include <gtest/gtest.h>

#include "dictionary/CDictionaryDlg.h"
#include "platform/DialogTemplate.h"
#include "platform/Resources.h"
#include "resources/DictionaryResources.h"

TEST(DialogPictures, EveryPictureControlFindsItsPicture)
{
    RegisterDictionaryResources();
    const platform::Resources& r = platform::Resources::Get();
    const struct {
        const char* name;
        int id;
    } dialogs[] = {
        {"main window", IDD_MAIN_WINDOW}, {"empty input", IDD_EMPTY_INPUT}, {"word not found", IDD_WORD_NOT_FOUND},
        {"similar words", IDD_SIMILAR_WORDS}, {"progress", IDD_PROGRESS}, {"options", IDD_OPTIONS},
        {"farewell", IDD_QUIT},
    };
    for (const auto& d : dialogs) {
        const platform::DialogTemplate* t = r.FindDialog(d.id);
        ASSERT_NE(t, nullptr) << d.name;
        for (const platform::ControlTemplate& c : t->controls) {
            if (c.kind != platform::ControlKind::StaticPicture)
                continue;
            const platform::Picture* picture = c.caption.empty() ? r.FindPicture(c.picture) : r.FindPicture(c.caption);
            EXPECT_NE(picture, nullptr) << d.name << ": picture control " << c.id;
        }
    }
}
