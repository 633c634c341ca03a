// The about form. Besides showing itself it lends its window and its device context to
// the queries, so it is often loaded, hidden, without being shown.
#pragma once

#include "Platform/Forms/Form.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::sysinfo {

class dlgAboutBox : public forms::Form {
public:
    dlgAboutBox();

    // The form's window and device context; asking for them loads the form (hidden).
    int32_t hWnd();
    win32::ScreenMetrics hDC();

    forms::Ctl<forms::PictureBox> Image1{this, "Image1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};

protected:
    void Form_Load() override;

private:
    void cmdOk_Click();
};

// The thread's about form, created on first use; unloading it drops the instance.
std::shared_ptr<dlgAboutBox> theAboutBox();
// Whether the thread has an instance now.
bool aboutBoxExists();

} // namespace zova::sysinfo
