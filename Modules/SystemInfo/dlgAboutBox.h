// The about form. Besides showing itself it lends its window and its device context to
// the queries, so it is often loaded, hidden, without being shown.
#pragma once

#include "Platform/Automation/Strings.h"
#include "Platform/Win32/SystemFacts.h"

#include <memory>

namespace zova::sysinfo {

class dlgAboutBox {
public:
    bool loaded() const { return loaded_; }
    // Loads the form (hidden) if it is not loaded; Form_Load runs at each load.
    void load();
    void unload();
    // The form's window and device context; asking for them loads the form.
    int32_t hWnd();
    win32::ScreenFacts hDC();
    // Shows the form modally; returns when it is closed.
    void showModal();

    const String& Label3() const { return label3_; }

    void Form_Load();
    void cmdOk_Click();

private:
    bool loaded_ = false;
    String label3_;
};

// The thread's about form, created on first use.
dlgAboutBox& theAboutBox();
// Drops the thread's instance; the next use creates a new one.
void dropAboutBox();

} // namespace zova::sysinfo
