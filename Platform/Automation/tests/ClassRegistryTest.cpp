// The per-user class registry and creation by ProgID, in a registry of the test's own.
#include "Platform/Automation/ClassRegistry.h"
#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>

namespace zova {
namespace {

namespace fs = std::filesystem;

// The file layer's writer is given by the platform's start-up, which lies above this
// layer: its tests give a plain one.
void writePlainly(const fs::path& file, std::string_view text) {
    std::ofstream(file) << text;
}

// Points $XDG_DATA_HOME at a fresh folder for the length of a test.
class ClassRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setClassEntryWriter(&writePlainly);
        dataHome_.set(home_.path().c_str());
    }

    // A shared library that is not a deliverable: the platform library itself.
    static std::string platformLibrary() {
        Dl_info info{};
        ::dladdr(reinterpret_cast<void*>(&registerLibrary), &info);
        return info.dli_fname;
    }

    static AutomationError failure(const std::function<void()>& f) {
        try {
            f();
        } catch (const AutomationError& e) {
            return e;
        }
        return AutomationError(0, u"no error");
    }

    zova::testing::ScratchFolder home_{"registry"};
    zova::testing::ScopedVariable dataHome_{"XDG_DATA_HOME"};
};

TEST_F(ClassRegistryTest, RegisterCreateAndUnregister) {
    registerLibrary(ZOVA_TEST_LIBRARY, true);
    EXPECT_EQ(classRegistryFolder(), home_ / "zova" / "classes");
    auto entry = findClass("zovatest.ZOTEST");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->progId, "ZovaTest.ZoTest");
    EXPECT_EQ(entry->clsid, "{5A0E7E57-0000-4000-8000-000000000001}");
    EXPECT_EQ(entry->library, fs::canonical(ZOVA_TEST_LIBRARY).string());
    EXPECT_EQ(entry->description, "Zova Test Control");
    EXPECT_EQ(entry->threadingModel, "Apartment");
    EXPECT_EQ(entry->miscStatus, 0x24591u);
    EXPECT_TRUE(findClass("{5a0e7e57-0000-4000-8000-000000000001}"));

    auto control = createControl("ZovaTest.ZoTest");
    ASSERT_TRUE(control);
    EXPECT_EQ(control->memberId(u"add"), 0x60030000);
    EXPECT_TRUE(createControl("{5A0E7E57-0000-4000-8000-000000000001}"));

    registerLibrary(ZOVA_TEST_LIBRARY, false);
    EXPECT_FALSE(findClass("ZovaTest.ZoTest"));
    auto e = failure([] { createControl("ZovaTest.ZoTest"); });
    EXPECT_EQ(e.number(), err::CannotCreateObject);
}

TEST_F(ClassRegistryTest, AnUnregisteredProgIdCannotBeCreated) {
    auto e = failure([] { createControl("Zova.Nowhere"); });
    EXPECT_EQ(e.number(), err::CannotCreateObject);
    EXPECT_EQ(toUtf8(e.description()),
              "ActiveX component can't create object: class Zova.Nowhere is not registered "
              "(run 'zova register' to register the installed controls)");
}

TEST_F(ClassRegistryTest, AnEntryWhoseLibraryIsMissingOrWrongCannotBeCreated) {
    writeClassEntry({"Zova.Gone", "{0}", (home_ / "gone.so").string(), "", "Apartment", 0});
    auto gone = failure([] { createControl("Zova.Gone"); });
    EXPECT_EQ(gone.number(), err::CannotCreateObject);
    EXPECT_NE(toUtf8(gone.description()).find("cannot load " + (home_ / "gone.so").string()),
              std::string::npos);

    std::ofstream(home_ / "text.so") << "not a library\n";
    writeClassEntry({"Zova.Text", "{1}", (home_ / "text.so").string(), "", "Apartment", 0});
    EXPECT_EQ(failure([] { createControl("Zova.Text"); }).number(), err::CannotCreateObject);

    writeClassEntry({"Zova.Plain", "{2}", platformLibrary(), "", "Apartment", 0});
    auto plain = failure([] { createControl("Zova.Plain"); });
    EXPECT_EQ(plain.number(), err::CannotCreateObject);
    EXPECT_NE(toUtf8(plain.description()).find("exports no DllGetClassObject"), std::string::npos)
        << toUtf8(plain.description());

    // A deliverable that does not offer the class it is registered for.
    writeClassEntry({"Zova.Other", "{3}", ZOVA_TEST_LIBRARY, "", "Apartment", 0});
    auto other = failure([] { createControl("Zova.Other"); });
    EXPECT_EQ(other.number(), err::CannotCreateObject);
    EXPECT_NE(toUtf8(other.description()).find("does not offer Zova.Other"), std::string::npos)
        << toUtf8(other.description());
}

TEST_F(ClassRegistryTest, AnEntryIsWrittenOnlyWithAWriterGiven) {
    setClassEntryWriter(nullptr);
    try {
        writeClassEntry({"Zova.Early", "{4}", ZOVA_TEST_LIBRARY, "", "Apartment", 0});
        ADD_FAILURE() << "written without a writer";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "the class registry has no writer for its files (the platform was not started)");
    }
    EXPECT_FALSE(findClass("Zova.Early"));
    setClassEntryWriter(&writePlainly);
    writeClassEntry({"Zova.Early", "{4}", ZOVA_TEST_LIBRARY, "", "Apartment", 0});
    EXPECT_TRUE(findClass("Zova.Early"));
}

TEST_F(ClassRegistryTest, AnUnreadableEntryIsNotRegistered) {
    fs::create_directories(classRegistryFolder());
    std::ofstream(classRegistryFolder() / "zova.broken.class") << "garbage\n";
    EXPECT_FALSE(findClass("Zova.Broken"));
    EXPECT_EQ(failure([] { createControl("Zova.Broken"); }).number(), err::CannotCreateObject);
}

TEST_F(ClassRegistryTest, RegisteringWhatIsNotADeliverableFailsAndWritesNothing) {
    auto plain = failure([] { registerLibrary(platformLibrary(), true); });
    EXPECT_EQ(plain.number(), err::CannotCreateObject);
    EXPECT_NE(toUtf8(plain.description()).find("exports no DllRegisterServer"), std::string::npos)
        << toUtf8(plain.description());
    auto missing = failure([this] { registerLibrary(home_ / "none.so", true); });
    EXPECT_EQ(missing.number(), err::CannotCreateObject);
    // The failure speaks of registering and gives the loader's reason once, after the path.
    EXPECT_EQ(toUtf8(missing.description()),
              "cannot register " + (home_ / "none.so").string() +
                  ": cannot open shared object file: No such file or directory");
    EXPECT_FALSE(fs::exists(classRegistryFolder()));
}

} // namespace
} // namespace zova
