#include "ClassRegistry.h"

#include "Descriptor.h"
#include "InterfaceKey.h"
#include "LibraryTrust.h"
#include "SmallFile.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zova {

namespace {

[[noreturn]] void cannotCreate(const std::string& why) {
    throw AutomationError(err::CannotCreateObject,
                          standardErrorText(err::CannotCreateObject) + u": " + fromUtf8(why));
}

std::string fileNameFor(std::string_view progId) {
    std::string name;
    for (char c : progId)
        name.push_back(
            (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                : '_');
    return name + ".class";
}

// An entry of the registry's folder open at `folder`: read only when it belongs to the user
// (or root) and nobody else may write it, as another user's entry would choose the library
// that runs as this user.
std::optional<RegisteredClass> readEntry(int folder, const std::string& name) {
    const auto text = readSmallFileAt(
        folder, name, classRegistryFolder() / name, "the class registry's", [&name](int fd) {
            return whyOthersMayWrite(fd, "it", (classRegistryFolder() / name).string());
        });
    if (!text)
        return std::nullopt;
    std::istringstream in(*text);
    RegisteredClass rc;
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        auto key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "ProgID")
            rc.progId = value;
        else if (key == "CLSID")
            rc.clsid = value;
        else if (key == "Library")
            rc.library = value;
        else if (key == "Description")
            rc.description = value;
        else if (key == "ThreadingModel")
            rc.threadingModel = value;
        else if (key == "MiscStatus")
            rc.miscStatus = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
    }
    if (rc.progId.empty() || rc.library.empty())
        return std::nullopt;
    return rc;
}

} // namespace

std::filesystem::path classRegistryFolder() {
    return dataHome() / "zova" / "classes";
}

namespace {
std::atomic<ClassEntryWriter> entryWriter = nullptr; // given by the platform's start-up
// Why the entries of the deliverable being registered on this thread could not be written,
// for the line that reports it (a deliverable's entry point returns only a code).
thread_local std::string entryNotWritten;
} // namespace

void setClassEntryWriter(ClassEntryWriter writer) {
    entryWriter = writer;
}

namespace {

// Makes each missing folder of `folder`, from the top, open to its owner alone whatever the
// umask: the registry's entries choose the libraries that run as the user.
std::error_code makePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const auto& name : folder) {
        made /= name;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return {errno, std::system_category()};
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}

// Makes the entry `file` no one else may write before it is written, as the new entry takes
// the mode of the one it replaces: a missing entry is made empty with 0644 (less the umask),
// and one of the user's own that others may write (as an earlier zova left it under a
// lenient umask) loses the group's and all's write bits. Whether the entry was made.
bool makeEntryPrivate(const std::filesystem::path& file) {
    constexpr int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool made = false;
    Descriptor entry(::open(file.c_str(), flags));
    if (entry.get() < 0 && errno == ENOENT) {
        entry = Descriptor(::open(file.c_str(), flags | O_CREAT | O_EXCL, 0644));
        made = entry.get() >= 0;
    }
    struct stat st {};
    if (entry.get() >= 0 && ::fstat(entry.get(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)))
        (void)::fchmod(entry.get(), st.st_mode & 07755);
    return made;
}

} // namespace

std::optional<std::string> whyClassRegistryIsUnwritable() {
    const std::filesystem::path folder = classRegistryFolder();
    if (const std::error_code ec = makePrivateFolders(folder))
        return "cannot make the class registry " + folder.string() + ": " + ec.message();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write into the class registry " + folder.string() + ": " +
               std::strerror(errno);
    // What is written where every reader leaves it out registers nothing.
    const Descriptor open(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (open.get() < 0)
        return "cannot open the class registry " + folder.string() + ": " + std::strerror(errno);
    if (auto why = whyOthersMayWrite(open.get(), "it", folder.string()))
        return "the class registry " + folder.string() + " is left out: " + *why;
    return std::nullopt;
}

void writeClassEntry(const RegisteredClass& e) {
    ClassEntryWriter writer = entryWriter;
    if (!writer)
        throw std::logic_error(
            "the class registry has no writer for its files (the platform was not started)");
    if (auto why = whyClassRegistryIsUnwritable())
        throw AutomationError(err::PathFileAccess, fromUtf8(*why));
    std::ostringstream out;
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%X", e.miscStatus);
    out << "ProgID=" << e.progId << "\nCLSID=" << e.clsid << "\nLibrary=" << e.library
        << "\nDescription=" << e.description << "\nThreadingModel=" << e.threadingModel
        << "\nMiscStatus=" << flags << "\n";
    const std::filesystem::path file = classRegistryFolder() / fileNameFor(e.progId);
    const bool made = makeEntryPrivate(file);
    try {
        writer(file, out.str());
    } catch (...) {
        if (made)
            ::unlink(file.c_str());
        throw;
    }
    // The entry keeps the owner and mode of the one it replaced, which may be what readers
    // leave out. It is opened as they open it: the user's own link to an entry is written
    // through and read through.
    const Descriptor written(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (written.get() < 0)
        throw AutomationError(err::PathFileAccess, fromUtf8("cannot open " + file.string() + ": " +
                                                            std::strerror(errno)));
    if (auto why = whyOthersMayWrite(written.get(), "it", file.string()))
        throw AutomationError(
            err::PathFileAccess,
            fromUtf8("the class registry's " + file.string() + " is left out: " + *why));
}

void removeClassEntry(std::string_view progId) {
    std::error_code ec;
    std::filesystem::remove(classRegistryFolder() / fileNameFor(progId), ec);
}

namespace {

// The registry's folder, open for reading its entries, when it belongs to the user (or
// root) and nobody else may write it; else none (said once when it is there but another's).
Descriptor openRegistryFolder() {
    const std::filesystem::path folder = classRegistryFolder();
    Descriptor open(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (open.get() < 0)
        return open;
    if (auto why = whyOthersMayWrite(open.get(), "it", folder.string())) {
        sayLeftOut("the class registry", folder, *why);
        return Descriptor();
    }
    return open;
}

// The names in the folder open at `folder`.
std::vector<std::string> entryNames(int folder) {
    std::vector<std::string> names;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(dir))
        if (std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
    ::closedir(dir);
    return names;
}

} // namespace

std::optional<std::string> whyClassRegistryIsUnreadable(std::string_view id) {
    const std::filesystem::path folder = classRegistryFolder();
    const Descriptor open(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A registry that is not there registers nothing.
    if (open.get() < 0)
        return errno == ENOENT ? std::nullopt
                               : std::optional("the class registry " + folder.string() +
                                               " cannot be read: " + std::strerror(errno));
    const std::string name = fileNameFor(id);
    const Descriptor entry(
        ::openat(open.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (entry.get() < 0 && errno != ENOENT)
        return "the class registry's " + (folder / name).string() +
               " cannot be read: " + std::strerror(errno);
    return std::nullopt;
}

std::optional<RegisteredClass> findClass(std::string_view id) {
    const Descriptor folder = openRegistryFolder();
    if (folder.get() < 0)
        return std::nullopt;
    auto direct = readEntry(folder.get(), fileNameFor(id));
    if (direct)
        return direct;
    for (const auto& name : entryNames(folder.get())) {
        auto e = readEntry(folder.get(), name);
        if (e && (equalsNoCase(e->clsid, fromUtf8(id)) || equalsNoCase(e->progId, fromUtf8(id))))
            return e;
    }
    return std::nullopt;
}

namespace {

void* openLibrary(const RegisteredClass& entry) {
    const std::string& path = entry.library;
    // Libraries stay loaded for the process; controls of any thread may load one.
    static std::mutex lock;
    static std::map<std::string, void*> open;
    std::lock_guard held(lock);
    if (auto it = open.find(path); it != open.end())
        return it->second;
    CheckedLibrary checked = checkLibrary(path);
    if (checked.verdict() == CheckedLibrary::Verdict::Refused)
        cannotCreate("class " + entry.progId + " refused: the library " + path + " " +
                     checked.why());
    std::string loaderWhy = checked.why();
    void* handle = checked.verdict() == CheckedLibrary::Verdict::Checked
                       ? loadCheckedLibrary(checked, path, RTLD_NOW | RTLD_LOCAL, loaderWhy)
                       : nullptr;
    if (!handle) {
        const char* why = loaderWhy.empty() ? nullptr : loaderWhy.c_str();
        std::string text = "cannot load " + path + (why ? std::string(" (") + why + ")" : "");
        // The entry outlived its library: the controls were moved or removed since.
        if (std::error_code ec; !std::filesystem::exists(path, ec) && !ec)
            text += "; it is no longer where it was registered: run 'zova register' again";
        cannotCreate(text);
    }
    open[path] = handle;
    return handle;
}

// The key that the deliverable loaded at `library` was built with, none where it has none.
const char* keyOf(void* library) {
    auto key = reinterpret_cast<ZovaInterfaceKeyFn>(::dlsym(library, "zovaInterfaceKey"));
    return key ? key() : nullptr;
}

} // namespace

const ClassInfo& loadClass(std::string_view id) {
    auto entry = findClass(id);
    if (!entry) {
        if (auto why = whyClassRegistryIsUnreadable(id))
            cannotCreate(*why);
        cannotCreate("class " + std::string(id) +
                     " is not registered (run 'zova register' to register the installed controls)");
    }
    void* lib = openLibrary(*entry);
    auto get = reinterpret_cast<DllGetClassObjectFn>(::dlsym(lib, "DllGetClassObject"));
    if (!get)
        cannotCreate(entry->library + " exports no DllGetClassObject");
    if (auto why = whyBuiltForAnother(keyOf(lib)))
        cannotCreate("class " + entry->progId + " refused: the library " + entry->library + " " +
                     *why);
    const ClassInfo* info = nullptr;
    if (get(entry->progId.c_str(), &info) != S_OK_ || !info)
        cannotCreate(entry->library + " does not offer " + entry->progId);
    return *info;
}

std::shared_ptr<Control> createControl(std::string_view id) {
    const ClassInfo& info = loadClass(id);
    std::shared_ptr<Control> control;
    try {
        control = info.create ? info.create() : nullptr;
    } catch (const AutomationError&) {
        throw;
    } catch (const std::exception& e) {
        cannotCreate(e.what());
    }
    if (!control)
        cannotCreate("the class " + info.progId + " created no object");
    return control;
}

void registerLibrary(const std::filesystem::path& library, bool add) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(library, ec);
    std::string what = (add ? "cannot register " : "cannot unregister ") + absolute.string();
    auto fail = [&](const std::string& why) {
        throw AutomationError(err::CannotCreateObject, fromUtf8(what + ": " + why));
    };
    // The library is only needed while its entry point runs. It is checked as every library
    // is before it is loaded, and loaded through the descriptor that was checked.
    CheckedLibrary checked = checkLibrary(absolute.string());
    if (checked.verdict() == CheckedLibrary::Verdict::Refused)
        fail("it " + checked.why());
    std::string error = checked.why();
    std::unique_ptr<void, int (*)(void*)> handle(
        checked.verdict() == CheckedLibrary::Verdict::Checked
            ? loadCheckedLibrary(checked, absolute.string(), RTLD_NOW | RTLD_LOCAL, error)
            : nullptr,
        ::dlclose);
    if (!handle) {
        // The loader names the file first; the reason is what follows.
        std::string why = error.empty() ? "it cannot be loaded" : error;
        if (why.starts_with(absolute.string() + ": "))
            why.erase(0, absolute.string().size() + 2);
        fail(why);
    }
    const char* name = add ? "DllRegisterServer" : "DllUnregisterServer";
    auto fn = reinterpret_cast<DllRegisterServerFn>(::dlsym(handle.get(), name));
    if (!fn)
        fail(std::string("it exports no ") + name + ", so it is not a deliverable");
    if (auto why = whyBuiltForAnother(keyOf(handle.get())))
        fail("it " + *why);
    entryNotWritten.clear();
    if (fn() != S_OK_)
        fail("its classes could not be written into the class registry " +
             classRegistryFolder().string() + (entryNotWritten.empty() ? "" : ": ") +
             entryNotWritten);
}

const ClassInfo* ClassFactory::find(std::string_view id) const {
    for (const auto& c : classes_)
        if (equalsNoCase(c.progId, fromUtf8(id)) || equalsNoCase(c.clsid, fromUtf8(id)))
            return &c;
    return nullptr;
}

int32_t registerDeliverable(void* anchor, const ClassFactory& factory, bool add) {
    Dl_info dl{};
    if (!::dladdr(anchor, &dl) || !dl.dli_fname)
        return SELFREG_E_CLASS_;
    std::error_code ec;
    std::string path = std::filesystem::canonical(dl.dli_fname, ec).string();
    if (ec)
        path = dl.dli_fname;
    try {
        for (const auto& c : factory.classes()) {
            if (add)
                writeClassEntry(
                    {c.progId, c.clsid, path, c.description, c.threadingModel, c.miscStatus});
            else
                removeClassEntry(c.progId);
        }
    } catch (const AutomationError& e) {
        entryNotWritten = toUtf8(e.description());
        return SELFREG_E_CLASS_;
    } catch (const std::exception& e) {
        entryNotWritten = e.what();
        return SELFREG_E_CLASS_;
    }
    return S_OK_;
}

} // namespace zova
