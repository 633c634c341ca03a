// Creation by class: what a deliverable offers for each of its control classes, the four
// entry points every deliverable exports, and the key of the build it was made by.
#pragma once

#include "Control.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zova {

struct ClassInfo {
    std::string progId;
    std::string clsid;
    std::string description;
    std::string threadingModel = "Apartment";
    uint32_t miscStatus = 0;
    std::string typeLibrary; // name and version, "ZovaScript 1.2"
    std::function<std::shared_ptr<Control>()> create;
    std::function<const MemberTable&()> dispatchTable;
    std::function<const MemberTable&()> eventTable;
    // Enumerations of the type library: name, member, value.
    struct EnumMember {
        std::string enumeration;
        std::string member;
        int32_t value;
    };
    std::vector<EnumMember> enumerations;
};

// The classes of one deliverable. DllGetClassObject hands it to the class registry.
class ClassFactory {
public:
    explicit ClassFactory(std::vector<ClassInfo> classes) : classes_(std::move(classes)) {}
    const std::vector<ClassInfo>& classes() const { return classes_; }
    const ClassInfo* find(std::string_view progIdOrClsid) const;

private:
    std::vector<ClassInfo> classes_;
};

// Status codes of the entry points.
inline constexpr int32_t S_OK_ = 0;
inline constexpr int32_t S_FALSE_ = 1;
inline constexpr int32_t E_FAIL_ = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t CLASS_E_CLASSNOTAVAILABLE_ = static_cast<int32_t>(0x80040111u);
inline constexpr int32_t SELFREG_E_CLASS_ = static_cast<int32_t>(0x80040201u);

// Counts live objects of a deliverable, for DllCanUnloadNow.
// Inline with hidden visibility, so each deliverable keeps its own count.
class LiveObjects {
public:
    static void add(int delta) { counter() += delta; }
    static int count() { return counter(); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

} // namespace zova

// The signatures of the four entry points.
extern "C" {
using DllGetClassObjectFn = int32_t (*)(const char* progIdOrClsid, const zova::ClassInfo** out);
using DllRegisterServerFn = int32_t (*)();
using DllCanUnloadNowFn = int32_t (*)();
using ZovaInterfaceKeyFn = const char* (*)();
}

#define ZOVA_EXPORT __attribute__((visibility("default")))

// Defines the four entry points of a deliverable whose classes `factoryExpr` returns
// (a const zova::ClassFactory&), and zovaInterfaceKey: the interfaceKey() of the build the
// deliverable was made by, which the class registry compares with its own before it calls
// anything else of the library.
#define ZOVA_DELIVERABLE(factoryExpr)                                                              \
    extern "C" ZOVA_EXPORT int32_t DllGetClassObject(const char* id,                               \
                                                     const zova::ClassInfo** out) {                \
        if (!id || !out)                                                                           \
            return zova::E_FAIL_;                                                                  \
        *out = (factoryExpr).find(id);                                                             \
        return *out ? zova::S_OK_ : zova::CLASS_E_CLASSNOTAVAILABLE_;                              \
    }                                                                                              \
    extern "C" ZOVA_EXPORT int32_t DllRegisterServer() {                                           \
        return zova::registerDeliverable(reinterpret_cast<void*>(&DllRegisterServer), factoryExpr, \
                                         true);                                                    \
    }                                                                                              \
    extern "C" ZOVA_EXPORT int32_t DllUnregisterServer() {                                         \
        return zova::registerDeliverable(reinterpret_cast<void*>(&DllRegisterServer), factoryExpr, \
                                         false);                                                   \
    }                                                                                              \
    extern "C" ZOVA_EXPORT int32_t DllCanUnloadNow() {                                             \
        return zova::LiveObjects::count() == 0 ? zova::S_OK_ : zova::S_FALSE_;                     \
    }                                                                                              \
    extern "C" ZOVA_EXPORT const char* zovaInterfaceKey() {                                        \
        return zova::deliverableInterfaceKey();                                                    \
    }

namespace zova {
// Writes (or removes) the classes of the library containing `anchor` in the class
// registry.
int32_t registerDeliverable(void* anchor, const ClassFactory& factory, bool add);
// The interface key compiled into the deliverable: each has its own, from Modules/Common.
__attribute__((visibility("hidden"))) const char* deliverableInterfaceKey();
} // namespace zova
