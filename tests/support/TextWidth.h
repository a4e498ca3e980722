// The width a text takes on the screen in a font given by face and character
// height, measured afresh: whether a control is wide enough for its text.
#pragma once

#include <string>

namespace testing_support {

int textWidth(const std::wstring& text, const std::wstring& face, int characterHeight, bool bold = false);

}  // namespace testing_support
