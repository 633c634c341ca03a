// The runtime's message box styles and answers, and the one table that says which buttons
// a style shows, which one Enter presses and which one Escape gives: every presenter asks
// here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zova::forms {

// Message box styles: buttons + icon + default button.
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;
inline constexpr int32_t vbDefaultButton1 = 0;
inline constexpr int32_t vbDefaultButton2 = 256;
inline constexpr int32_t vbDefaultButton3 = 512;
inline constexpr int32_t vbDefaultButton4 = 768;

// Message box answers.
inline constexpr int16_t vbOK = 1;
inline constexpr int16_t vbCancel = 2;
inline constexpr int16_t vbAbort = 3;
inline constexpr int16_t vbRetry = 4;
inline constexpr int16_t vbIgnore = 5;
inline constexpr int16_t vbYes = 6;
inline constexpr int16_t vbNo = 7;

// The answers of a style's buttons, in the order the box shows them; a style number the
// runtime does not know shows OK alone.
std::span<const int16_t> styleButtons(int32_t style);
// The answer of the first button of a style (vbOK, vbAbort, vbYes or vbRetry).
int16_t firstButton(int32_t style);
// The answer of the button that Enter presses: the style's default button, or its first
// button when the style has no button of that number (vbDefaultButton3 on Yes/No).
int16_t defaultAnswer(int32_t style);
// The answer that Escape and the close box give: Cancel where the style has it, OK where
// OK is the only button; none where the box must be answered with a button.
std::optional<int16_t> dismissAnswer(int32_t style);
// The answer of a box that nobody is left to answer: Escape's where there is one, else
// the answer that changes least (No, Abort).
int16_t cautiousAnswer(int32_t style);

// "ok", "cancel", "abort", "retry", "ignore", "yes", "no"; none for another number.
const char* answerName(int16_t answer);
std::optional<int16_t> answerFromName(std::string_view name);

} // namespace zova::forms
