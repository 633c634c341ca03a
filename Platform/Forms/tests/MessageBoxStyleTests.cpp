// The one table of message box styles that every presenter answers from.
#include "Platform/Forms/MessageBoxStyle.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

using namespace zova::forms;

namespace {

TEST(MessageBoxStyle, EachStyleHasItsButtonsItsDefaultAndItsEscape) {
    struct Row {
        int32_t style;
        std::vector<int16_t> buttons;
        // Enter's answer for vbDefaultButton1 .. vbDefaultButton4.
        std::array<int16_t, 4> enter;
        std::optional<int16_t> escape;
        int16_t unanswered;
    };
    const std::vector<Row> rows = {
        {vbOKOnly, {vbOK}, {vbOK, vbOK, vbOK, vbOK}, vbOK, vbOK},
        {vbOKCancel, {vbOK, vbCancel}, {vbOK, vbCancel, vbOK, vbOK}, vbCancel, vbCancel},
        {vbAbortRetryIgnore,
         {vbAbort, vbRetry, vbIgnore},
         {vbAbort, vbRetry, vbIgnore, vbAbort},
         std::nullopt,
         vbAbort},
        {vbYesNoCancel,
         {vbYes, vbNo, vbCancel},
         {vbYes, vbNo, vbCancel, vbYes},
         vbCancel,
         vbCancel},
        {vbYesNo, {vbYes, vbNo}, {vbYes, vbNo, vbYes, vbYes}, std::nullopt, vbNo},
        {vbRetryCancel,
         {vbRetry, vbCancel},
         {vbRetry, vbCancel, vbRetry, vbRetry},
         vbCancel,
         vbCancel},
        // Numbers the runtime has no buttons for show OK alone.
        {6, {vbOK}, {vbOK, vbOK, vbOK, vbOK}, vbOK, vbOK},
        {7, {vbOK}, {vbOK, vbOK, vbOK, vbOK}, vbOK, vbOK},
    };
    const int32_t defaults[] = {vbDefaultButton1, vbDefaultButton2, vbDefaultButton3,
                                vbDefaultButton4};
    // The icon and the modality bits change no answer.
    for (int32_t extra : {0, vbCritical, vbQuestion, vbExclamation, vbInformation, 4096})
        for (const Row& r : rows)
            for (size_t d = 0; d < 4; ++d) {
                int32_t style = r.style + extra + defaults[d];
                SCOPED_TRACE(style);
                auto buttons = styleButtons(style);
                EXPECT_EQ(std::vector<int16_t>(buttons.begin(), buttons.end()), r.buttons);
                EXPECT_EQ(firstButton(style), r.buttons.front());
                EXPECT_EQ(defaultAnswer(style), r.enter[d]);
                EXPECT_EQ(dismissAnswer(style), r.escape);
                EXPECT_EQ(cautiousAnswer(style), r.unanswered);
            }
}

TEST(MessageBoxStyle, AnswersHaveTheirNames) {
    for (int16_t answer = vbOK; answer <= vbNo; ++answer)
        EXPECT_EQ(answerFromName(answerName(answer)), answer);
    EXPECT_STREQ(answerName(vbIgnore), "ignore");
    EXPECT_EQ(answerName(0), nullptr);
    EXPECT_EQ(answerName(8), nullptr);
    EXPECT_EQ(answerFromName("maybe"), std::nullopt);
}

} // namespace
