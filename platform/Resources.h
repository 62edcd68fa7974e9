// The resource registry: pictures by name or number with their sizes and the captions the backend draws
// them from, dialog templates, and help texts. The program registers its resources at start.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

#include <map>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace platform {

// A picture's description. Its look is ours: the backend draws a panel of `face` colour with its
// Tamil caption (when it has one, else the English one) in `ink` colour; a pressed picture is drawn
// sunken; a picture with neither caption nor cells is a plain fill (a decoration strip).
struct Picture {
    Picture() = default;
    Picture(std::string name_, Size size_, std::string caption_, std::string tamilCaption_ = {})
        : name(std::move(name_)), size(size_), caption(std::move(caption_)), tamilCaption(std::move(tamilCaption_))
    {
    }
    Picture(int number_, Size size_, std::string caption_, std::string tamilCaption_ = {})
        : number(number_), size(size_), caption(std::move(caption_)), tamilCaption(std::move(tamilCaption_))
    {
    }
    // The down state of a button picture.
    Picture Pressed() const
    {
        Picture p = *this;
        p.pressed = true;
        return p;
    }
    int number = 0;              // 0 when the picture is known by name only
    std::string name;            // empty when known by number only
    Size size;
    std::string caption;         // English or Latin caption (UTF-8)
    std::string tamilCaption;    // Tamil caption (UTF-8 Unicode), empty when the picture has none
    Color face = Rgb(255, 251, 240);
    Color ink = Rgb(0, 0, 0);
    bool pressed = false;        // the down state of a button
    bool tile = false;           // a background: drawn as a plain fill with a faint pattern
    bool framed = false;         // a dark frame round the panel (for a window that has no border)
    bool struck = false;         // the caption struck through (a thing switched off)
    // Labelled boxes drawn on the panel (the keys of a keyboard picture, a notice's OK), in the
    // picture's pixels. A caption is drawn above the highest box.
    struct Cell {
        Rect rect;
        std::string text;        // Latin (UTF-8)
        std::string tamilText;   // Tamil (UTF-8), drawn instead of text when set
    };
    std::vector<Cell> cells;
};

class Resources {
public:
    static Resources& Get();

    // Adding a picture under a name or number already known replaces it.
    void AddPicture(const Picture& picture);
    const Picture* FindPicture(std::string_view name) const;   // nullptr when unknown
    const Picture* FindPicture(int number) const;

    void AddDialog(const DialogTemplate& dialog);
    const DialogTemplate* FindDialog(int id) const;

    void AddHelpText(const std::string& name, const std::string& text);
    const std::string* FindHelpText(std::string_view name) const;

    void Clear();

private:
    std::map<std::string, Picture, std::less<>> m_byName;
    std::map<int, Picture> m_byNumber;
    std::map<int, DialogTemplate> m_dialogs;
    std::map<std::string, std::string, std::less<>> m_helpTexts;
};

} // namespace platform
