// The resource registry of pictures, dialog templates and help texts.
#include "platform/Resources.h"

namespace platform {

Resources& Resources::Get()
{
    // Built on the first call, so code that runs during static initialisation can already register
    // resources.
    static Resources resources;
    return resources;
}

// A picture with both a name and a number is stored as two copies, so replacing it under one key
// leaves the other copy as it was; one with neither is dropped.
void Resources::AddPicture(const Picture& picture)
{
    if (!picture.name.empty())
        m_byName[picture.name] = picture;
    if (picture.number != 0)
        m_byNumber[picture.number] = picture;
}

// The pointer leads into the map: adding other pictures leaves it valid, adding the same name
// again changes what it shows, and Clear makes it dangle.
const Picture* Resources::FindPicture(std::string_view name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : &it->second;
}

const Picture* Resources::FindPicture(int number) const
{
    auto it = m_byNumber.find(number);
    return it == m_byNumber.end() ? nullptr : &it->second;
}

void Resources::AddDialog(const DialogTemplate& dialog) { m_dialogs[dialog.id] = dialog; }

const DialogTemplate* Resources::FindDialog(int id) const
{
    auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : &it->second;
}

void Resources::AddHelpText(const std::string& name, const std::string& text) { m_helpTexts[name] = text; }

const std::string* Resources::FindHelpText(std::string_view name) const
{
    auto it = m_helpTexts.find(name);
    return it == m_helpTexts.end() ? nullptr : &it->second;
}

void Resources::Clear()
{
    m_byName.clear();
    m_byNumber.clear();
    m_dialogs.clear();
    m_helpTexts.clear();
}

} // namespace platform
