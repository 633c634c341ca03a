#include "Platform/Forms/Buttons.h"
#include "Platform/Forms/CommonDialog.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/Presenter.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

// Answers the pickers from one queued answer each, and keeps what it was asked.
class PickerStub : public Presenter {
public:
    std::optional<String> file;
    std::optional<int32_t> color;
    FileRequest asked;
    int32_t colorAsked = -1;
    int32_t colorFlags = -1;

    void runModal(Form&) override {}
    int16_t messageBox(StringView, StringView, int32_t) override { return vbOK; }
    std::optional<String> inputBox(StringView, StringView, StringView) override { return {}; }
    std::optional<String> pickFile(const FileRequest& request) override {
        asked = request;
        return file;
    }
    std::optional<int32_t> pickColor(int32_t initial, int32_t flags) override {
        colorAsked = initial;
        colorFlags = flags;
        return color;
    }
    std::optional<String> pickFolder(StringView, StringView, int32_t) override { return {}; }
};

} // namespace

TEST(CommonDialog, OpenAndSaveHandTheSettingsAndTakeTheAnswer) {
    PickerStub stub;
    PresenterScope scope(stub);
    CommonDialog dlg;
    dlg.Flags = 0x281804;
    dlg.InitDir = u"C:\\site";
    dlg.DialogTitle = u"Open a file";
    dlg.Filter = u"All files (*.*)|*.*";
    stub.file = u"C:\\site\\img\\logo.gif";
    dlg.ShowOpen();
    EXPECT_FALSE(stub.asked.save);
    EXPECT_EQ(stub.asked.flags, 0x281804);
    EXPECT_EQ(stub.asked.initDir, u"C:\\site");
    EXPECT_EQ(stub.asked.title, u"Open a file");
    EXPECT_EQ(stub.asked.filter, u"All files (*.*)|*.*");
    EXPECT_EQ(stub.asked.filterIndex, 1);
    EXPECT_EQ(dlg.FileName, u"C:\\site\\img\\logo.gif");
    EXPECT_EQ(dlg.FileTitle, u"logo.gif");
    EXPECT_EQ(dlg.property(u"FileTitle", Variant::missing()).toString(), u"logo.gif");

    stub.file.reset(); // cancelled: nothing changes
    dlg.ShowSave();
    EXPECT_TRUE(stub.asked.save);
    EXPECT_EQ(dlg.FileName, u"C:\\site\\img\\logo.gif");
    EXPECT_EQ(dlg.FileTitle, u"logo.gif");
}

TEST(CommonDialog, CancelErrorMakesCancelAFailure) {
    PickerStub stub;
    PresenterScope scope(stub);
    CommonDialog dlg;
    dlg.CancelError = true;
    dlg.Color = 0x00FF00;
    for (auto show : {&CommonDialog::ShowOpen, &CommonDialog::ShowSave, &CommonDialog::ShowColor}) {
        try {
            (dlg.*show)();
            ADD_FAILURE() << "a cancel passed for an answer";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), 32755);
            EXPECT_EQ(e.description(), u"Cancel was selected.");
        }
    }
    EXPECT_EQ(dlg.FileName, u"");
    EXPECT_EQ(dlg.Color, 0x00FF00);
    dlg.Flags = 1;
    stub.color = 0x123456;
    dlg.ShowColor();
    EXPECT_EQ(stub.colorAsked, 0x00FF00);
    EXPECT_EQ(stub.colorFlags, 1);
    EXPECT_EQ(dlg.Color, 0x123456);
}

TEST(CommonDialog, AFileDialogSpeaksTheLanguageOfItsForm) {
    PickerStub stub;
    PresenterScope scope(stub);
    const FormDesign design{
        .name = "frmFiles",
        .caption = u"Files",
        .width = 3000,
        .height = 2000,
        .controls = {{make<CommandButton>, "cmdOk", "", {0, 0, 900, 300}, u"OK"},
                     {make<CommonDialog>, "CmDialog1", "", {}, u""}},
        .french = {{"cmdOk", u"Valider"}}};
    auto form = std::make_shared<Form>(design);
    auto* dialog = dynamic_cast<CommonDialog*>(form->findControl("CmDialog1"));
    ASSERT_NE(dialog, nullptr);
    dialog->ShowOpen();
    EXPECT_EQ(stub.asked.language, 2);
    form->applyFrenchCaptions();
    dialog->ShowSave();
    EXPECT_EQ(stub.asked.language, 1);
    CommonDialog alone;
    alone.ShowOpen();
    EXPECT_EQ(stub.asked.language, 2);
}
