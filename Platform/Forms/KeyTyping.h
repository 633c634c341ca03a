// Typing into a text box model as the toolkit's edit box does: KeyDown and KeyPress
// first, then the edit. Shared by the text box and the text part of a combo box.
#pragma once

#include "TextBoxModel.h"

#include <cstdint>
#include <functional>

namespace zova::forms {

// The key code that a typed character gives: its code in the 8-bit code page
// (Windows-1252), or '?' for a character the code page lacks.
int16_t keyAsciiOf(char16_t ch);
// The character of a code of the 8-bit code page.
char16_t charOfKeyAscii(int16_t code);

struct EditBox {
    TextBoxModel& model;
    bool locked = false;
    bool multiLine = false;
    const std::function<void(int16_t&)>* keyPress = nullptr;
    const std::function<void(int16_t&, int16_t)>* keyDown = nullptr;
};

// One typed character through KeyPress (Enter is the Return key, see pressKey).
void typeInto(const EditBox& box, char16_t ch);
// A key that is not a character, through KeyDown (and KeyPress for Back, Return,
// Escape); then its edit or caret move unless a handler zeroed the code. Returns false
// when the key was not handled at all (an unknown code).
void pressKeyIn(const EditBox& box, int16_t keyCode);

} // namespace zova::forms
