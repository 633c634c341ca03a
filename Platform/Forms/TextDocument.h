// A text box reached late-bound: the members Text, SelStart, SelLength and SelText. The
// host's document is one, and so is a dialog's script box lent to hosted controls.
#pragma once

#include "../Automation/Dispatch.h"
#include "TextBoxModel.h"

#include <memory>

namespace zova::forms {

class TextDocument : public Dispatch {
public:
    explicit TextDocument(std::shared_ptr<TextBoxModel> model = std::make_shared<TextBoxModel>())
        : model_(std::move(model)) {}

    static constexpr int32_t idText = 0;
    static constexpr int32_t idSelStart = 1;
    static constexpr int32_t idSelLength = 2;
    static constexpr int32_t idSelText = 3;

    const MemberTable& memberTable() const override;
    Variant invoke(int32_t id, MemberKind kind, Args& args) override;

    TextBoxModel& model() { return *model_; }
    const std::shared_ptr<TextBoxModel>& sharedModel() const { return model_; }

private:
    std::shared_ptr<TextBoxModel> model_;
};

} // namespace zova::forms
