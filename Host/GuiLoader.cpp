#include "GuiLoader.h"
#include "DisplayCheck.h"
#include "FolderRemovedOnSignal.h"
#include "PrivateFolder.h"
#include "Verbs.h"

#include "Platform/Automation/LibraryTrust.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace zova::host {

namespace {

// Where the deliverables are found, and nowhere else.
std::filesystem::path windowsLibraryPath() {
    return installedDeliverablesFolder() / "libzova_qt.so";
}

// The windows want a runtime folder that only the user may enter (XDG_RUNTIME_DIR). Where
// the session gives none, they get a private one, made with that mode, in place of a name
// in the shared temporary folder that another user could make first (and of a warning on
// every run). It is removed however zova ends: at its end, or by the signal that ends it.
void provideRuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return;
    static const PrivateFolder folder("zova-runtime");
    if (folder.path().empty())
        return;
    removeFolderWhenASignalEnds(folder.path());
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
}

} // namespace

bool displaySet() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v)
            return true;
    return false;
}

WindowsLibrary loadWindowsLibrary(bool offscreen, std::string& why) {
    const std::filesystem::path path = windowsLibraryPath();
    CheckedLibrary checked = checkLibrary(path.string());
    if (checked.verdict() == CheckedLibrary::Verdict::Refused) {
        why = "the windows' library cannot be loaded (" + path.string() + " " + checked.why() + ")";
        return {};
    }
    // The runtime folder first: the check starts Qt as the windows will, in the same
    // environment (where there is no folder, Qt would make one of its own for the check).
    provideRuntimeFolder();
    // The library is loaded while the check's Qt starts (loading it starts no window), so that
    // the two take the time of the longer.
    std::string error = checked.why();
    WindowsLibrary loaded;
    const auto load = [&] {
        if (checked.verdict() == CheckedLibrary::Verdict::Checked)
            loaded.library =
                loadCheckedLibrary(checked, path.string(), RTLD_NOW | RTLD_LOCAL, error);
    };
    if (offscreen)
        load();
    else
        loaded.noDisplay = whyNoDisplayAnswers(load);
    if (!loaded.library)
        why = "the windows' library cannot be loaded (" + error + ")";
    return loaded;
}

std::unique_ptr<GuiPresenterHandle> loadGuiPresenter(bool offscreen, std::string& why) {
    const std::filesystem::path path = windowsLibraryPath();
    const WindowsLibrary loaded = loadWindowsLibrary(offscreen, why);
    void* library = loaded.library;
    if (!library)
        return nullptr;
    using Key = const char* (*)();
    auto key = reinterpret_cast<Key>(dlsym(library, "zovaGuiInterfaceKey"));
    if (auto other = whyBuiltForAnother(key ? key() : nullptr)) {
        why = path.string() + " " + *other;
        return nullptr;
    }
    using Open = forms::GuiPresenter* (*)(bool, std::string*);
    using Close = void (*)(forms::GuiPresenter*);
    auto open = reinterpret_cast<Open>(dlsym(library, "zovaOpenGuiPresenter"));
    auto close = reinterpret_cast<Close>(dlsym(library, "zovaCloseGuiPresenter"));
    if (!open || !close) {
        why = path.string() + " is not the windows' library";
        return nullptr;
    }
    if (loaded.noDisplay) {
        why = *loaded.noDisplay;
        return nullptr;
    }
    forms::GuiPresenter* presenter = open(offscreen, &why);
    if (!presenter)
        return nullptr;
    return std::make_unique<GuiPresenterHandle>(presenter, close);
}

forms::Presenter* choosePresenter(PresenterChoice choice, forms::Presenter& terminal,
                                  std::unique_ptr<GuiPresenterHandle>& windows, std::string& why) {
    if (choice == PresenterChoice::Terminal ||
        (choice == PresenterChoice::ByDisplay && !displaySet()))
        return &terminal;
    windows = loadGuiPresenter(false, why);
    if (windows)
        return &windows->presenter();
    if (choice == PresenterChoice::Windows)
        return nullptr;
    std::cerr << "zova: no windows (" << why << "); asking at the terminal\n";
    return &terminal;
}

} // namespace zova::host
