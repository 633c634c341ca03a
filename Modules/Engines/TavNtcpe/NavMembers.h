// The dispatch interface of ZoNetNav and how the wizard families bind their methods.
//
// ZoNetNavMembers.cpp lists every member with its identifier once. Each family of wizard
// methods lives in its own file and returns its methods, by member name, from one function
// declared below (see WizardBindings.h).
#pragma once

#include "SupportedTags.h"

#include "Modules/Common/WizardBindings.h"

#include <functional>

namespace zova::nav {

class ZoNetNav;

inline constexpr int32_t idFontName = 0x68030000;
inline constexpr int32_t idInitDir = 0x68030001;
inline constexpr int32_t idUrlFileName = 0x68030002;
inline constexpr int32_t idAnchorFileName = 0x68030003;
inline constexpr int32_t idHtmlLocalLink = 0x68030004;
inline constexpr int32_t idHtmlFileName = 0x68030005;
inline constexpr int32_t idHtmlBasePath = 0x68030006;
inline constexpr int32_t idLanguage = 0x68030007;
inline constexpr int32_t idRegistrySetting = 0x68030008;
inline constexpr int32_t idRegistrySubkey = 0x68030009;
inline constexpr int32_t idRegistryKey = 0x6803000A;
inline constexpr int32_t idHtmlDocument = 0x6803000B;

using NavMethod = WizardMethod<ZoNetNav>;
using NavFamily = WizardFamily<ZoNetNav>;

// A member without dialog: it inserts its fixed text with its tag.
struct FixedText {
    const char* name;
    const char16_t* text;
    SupportedTags tag;
};
std::function<void(ZoNetNav&, CallArgs&)> fixedTextRun(const FixedText& member);
template <size_t N> void addFixedTexts(NavFamily& family, const FixedText (&members)[N]) {
    for (const auto& m : members)
        family.push_back({m.name, fixedTextRun(m)});
}

NavFamily channelWizards();        // ChannelWizards.cpp
NavFamily databaseWizards();       // DatabaseWizards.cpp
NavFamily poolWizards();           // PoolWizards.cpp
NavFamily connectionWizards();     // ConnectionWizards.cpp
NavFamily cursorWizards();         // CursorWizards.cpp
NavFamily requestWizards();        // RequestWizards.cpp
NavFamily fileWizards();           // FileWizards.cpp
NavFamily mailWizards();           // MailWizards.cpp
NavFamily serverFunctionWizards(); // ServerFunctionWizards.cpp
NavFamily constructorWizards();    // ConstructorWizards.cpp

const DispatchTable<ZoNetNav>& navDispatchTable();

} // namespace zova::nav
