#include "MessageBoxStyle.h"

#include <algorithm>
#include <array>

namespace zova::forms {

namespace {

struct StyleRow {
    std::array<int16_t, 3> buttons;
    size_t count;
};

// By the style's lowest three bits.
constexpr std::array<StyleRow, 6> styles = {{
    {{vbOK}, 1},
    {{vbOK, vbCancel}, 2},
    {{vbAbort, vbRetry, vbIgnore}, 3},
    {{vbYes, vbNo, vbCancel}, 3},
    {{vbYes, vbNo}, 2},
    {{vbRetry, vbCancel}, 2},
}};

constexpr std::array<const char*, 8> names = {nullptr, "ok",     "cancel", "abort",
                                              "retry", "ignore", "yes",    "no"};

bool hasButton(std::span<const int16_t> buttons, int16_t answer) {
    return std::ranges::find(buttons, answer) != buttons.end();
}

} // namespace

std::span<const int16_t> styleButtons(int32_t style) {
    auto kind = static_cast<size_t>(style & 7);
    const StyleRow& row = kind < styles.size() ? styles[kind] : styles[0];
    return {row.buttons.data(), row.count};
}

int16_t firstButton(int32_t style) {
    return styleButtons(style).front();
}

int16_t defaultAnswer(int32_t style) {
    auto buttons = styleButtons(style);
    auto chosen = static_cast<size_t>((style >> 8) & 3);
    return chosen < buttons.size() ? buttons[chosen] : buttons.front();
}

std::optional<int16_t> dismissAnswer(int32_t style) {
    auto buttons = styleButtons(style);
    if (hasButton(buttons, vbCancel))
        return vbCancel;
    if (buttons.size() == 1)
        return buttons.front();
    return std::nullopt;
}

int16_t cautiousAnswer(int32_t style) {
    if (auto dismissed = dismissAnswer(style))
        return *dismissed;
    auto buttons = styleButtons(style);
    for (int16_t answer : {vbNo, vbAbort})
        if (hasButton(buttons, answer))
            return answer;
    return buttons.front();
}

const char* answerName(int16_t answer) {
    return answer >= 1 && answer <= 7 ? names[static_cast<size_t>(answer)] : nullptr;
}

std::optional<int16_t> answerFromName(std::string_view name) {
    for (int16_t i = 1; i <= 7; ++i)
        if (name == names[static_cast<size_t>(i)])
            return i;
    return {};
}

} // namespace zova::forms
