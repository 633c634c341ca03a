// `zova shots DIR`: renders every form of every registered control to a PNG file named for
// the form, offscreen. Each control's methods are called on a scratch document so that
// its dialogs show as they load (lists filled, trees built from the root of C:); a form
// that no method shows is drawn from its table. Message boxes take their most cautious
// answer, pickers and input boxes are cancelled, and settings and drives go to a scratch
// folder made for the run and removed after it, so nothing of the person's changes and no
// dialog walks the machine's folders.
#include "GuiLoader.h"
#include "HostSite.h"
#include "LockWaitNotice.h"
#include "PictureFolder.h"
#include "PrivateFolder.h"
#include "Verbs.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/EveryMethod.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Win32/DriveMap.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>

namespace zova::host {

namespace {

// The ProgIDs of the registry's entries, sorted. An entry that the registry's reader leaves
// out (it says why, see findClass) or cannot read as a class names a control whose forms
// cannot be drawn: its file goes to `unread`.
std::vector<std::string> registeredProgIds(std::vector<std::filesystem::path>& unread) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(classRegistryFolder(), ec)) {
        if (f.path().extension() != ".class")
            continue;
        if (auto entry = findClass(f.path().stem().string()))
            out.push_back(entry->progId);
        else
            unread.push_back(f.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Calls every method of the class once, so that each dialog it has shows. False, with a
// line that says why, when the control cannot be made.
bool showDialogsOf(const std::string& progId) {
    const String font = u"MS Sans Serif";
    std::shared_ptr<Control> control;
    try {
        const ClassInfo& info = loadClass(progId);
        control = createControl(progId);
        control->setSite(std::make_shared<HostSite>(font));
        control->initProperties();
        ObjectRef obj = control;
        auto doc = std::make_shared<forms::TextDocument>();
        doc->model().setTextSilently(u"<html>\r\n<body>\r\n</body>\r\n</html>\r\n");
        if (info.dispatchTable().findName(u"HtmlDocument"))
            putRefProperty(obj, u"HtmlDocument", doc);
        callEveryMethod(obj, info.dispatchTable());
        control->terminate();
        return true;
    } catch (const std::exception& e) {
        const auto* automation = dynamic_cast<const AutomationError*>(&e);
        std::cerr << "zova shots: " << progId << " cannot be made: "
                  << (automation ? toUtf8(automation->description()) : e.what()) << "\n";
        if (control)
            control->terminate();
        return false;
    }
}

} // namespace

int renderShots(const std::string& folder) {
    std::vector<std::filesystem::path> unread;
    const auto progIds = registeredProgIds(unread);
    if (progIds.empty()) {
        std::cerr << "zova shots: no control is registered (run 'zova register' to register "
                     "the installed controls)\n";
        return 1;
    }
    std::string why;
    const std::optional<PictureFolder> pictures = PictureFolder::open(folder, why);
    if (!pictures) {
        std::cerr << "zova shots: " << why << "\n";
        return 1;
    }
    // Settings the dialogs write (recent lists, counts) go to a scratch folder of our own,
    // and every drive is that folder's empty "drive", so that no dialog walks the machine.
    const PrivateFolder scratchFolder("zova-shots");
    const std::filesystem::path& scratch = scratchFolder.path();
    if (scratch.empty()) {
        std::cerr << "zova shots: cannot make a scratch folder: "
                  << std::strerror(scratchFolder.error()) << "\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(scratch / "config", ec);
    std::filesystem::create_directories(scratch / "drive", ec);
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        win32::mapDrive(letter, scratch / "drive");
    auto gui = loadGuiPresenter(true, why);
    if (!gui) {
        std::cerr << "zova shots: " << why << "\n";
        return 1;
    }
    forms::GuiPresenter& windows = gui->presenter();
    // The pictures' folder, which another process may hold locked.
    const LockWaitNotice waits(std::cerr, "zova shots", "zova shots");
    // A picture that cannot be written here is drawn again from the form's table below,
    // where its failure is said.
    windows.setPictureTaker([&pictures](const std::string& form, std::string_view png) {
        std::string unsaid;
        return pictures->write(form, png, unsaid);
    });
    std::set<std::string> drawn;
    int failed = 0;
    for (const auto& entry : unread) {
        std::cerr << "zova shots: the control of the class registry's " << entry.string()
                  << " cannot be made: the entry is not read\n";
        ++failed;
    }
    {
        forms::PresenterScope scope(windows);
        for (const auto& progId : progIds)
            if (!showDialogsOf(progId))
                ++failed;
        drawn = windows.shotForms();
        // Forms that no method showed, drawn from their tables (a form that several
        // deliverables hold, once).
        for (const forms::FormDesign* design : forms::registeredForms()) {
            if (!drawn.insert(design->name).second)
                continue;
            try {
                auto form = std::make_shared<forms::Form>(*design);
                const std::optional<std::string> png = windows.renderForm(*form, why);
                if (!png || !pictures->write(design->name, *png, why)) {
                    std::cerr << "zova shots: " << why << "\n";
                    drawn.erase(design->name);
                    ++failed;
                }
            } catch (const std::exception& e) {
                std::cerr << "zova shots: " << design->name << ": " << e.what() << "\n";
                drawn.erase(design->name);
                ++failed;
            }
        }
    }
    std::cout << "zova shots: " << drawn.size() << " forms drawn in " << folder << "\n";
    return failed ? 1 : 0;
}

} // namespace zova::host
