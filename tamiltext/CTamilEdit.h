// The Tamil-typing input box: typed characters go in first and are then rewritten by the chosen typing
// engine; Backspace and Delete go to the letter-aware deletion first. It reads the typing flag and the
// keyboard setting through the links of TamilTypingLinks.h.
#pragma once

#include "platform/RichEditControl.h"

class CTamilEdit : public platform::RichEditControl {
public:
    void OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;

    // The longest text a paste leaves in the box: a word of 50 characters or more is never searched.
    static constexpr int kLongestPastedText = 49;

protected:
    void InsertPasted(const std::vector<std::string>& pieces) override;
};
