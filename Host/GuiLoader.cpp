#include "GuiLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace zova::host {

namespace {

constexpr const char* libraryName = "libzova_qt.so";

// Where the library may lie: beside the host's own libraries, then the loader's search.
std::vector<std::string> candidates() {
    std::vector<std::string> out;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto bin = self.parent_path();
        for (auto dir : {bin / ".." / "lib", bin / ".." / "lib" / "zova", bin})
            if (std::filesystem::exists(dir / libraryName, ec))
                out.push_back((dir / libraryName).lexically_normal().string());
    }
    out.push_back(libraryName);
    return out;
}

} // namespace

bool displaySet() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v)
            return true;
    return false;
}

std::unique_ptr<GuiPresenterHandle> loadGuiPresenter(bool offscreen, std::string& why) {
    void* library = nullptr;
    std::string errors;
    for (const auto& path : candidates()) {
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library)
            break;
        if (const char* e = dlerror())
            errors = e;
    }
    if (!library) {
        why = "the windows' library cannot be loaded (" + errors + ")";
        return nullptr;
    }
    using Open = forms::GuiPresenter* (*)(bool, std::string*);
    using Close = void (*)(forms::GuiPresenter*);
    auto open = reinterpret_cast<Open>(dlsym(library, "zovaOpenGuiPresenter"));
    auto close = reinterpret_cast<Close>(dlsym(library, "zovaCloseGuiPresenter"));
    if (!open || !close) {
        why = std::string(libraryName) + " is not the windows' library";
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
