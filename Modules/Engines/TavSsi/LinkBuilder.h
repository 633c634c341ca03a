// The link builder control as the path dialogs host it: its class and the identifiers of
// the members they call late-bound.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::ssi::linkbuilder {

inline constexpr char16_t ProgID[] = u"ZovaLinkmoorBuilder.ZoUrlBdr";

inline constexpr int32_t idFilter = 0x6803000E;
inline constexpr int32_t idInitDir = 0x6803000F;
inline constexpr int32_t idAnchorFileName = 0x68030010;
inline constexpr int32_t idUrlFileName = 0x68030011;
inline constexpr int32_t idLanguage = 0x68030012;
inline constexpr int32_t idCreateLocalLink = 0x60030015;
inline constexpr int32_t idCreateExternalLink = 0x60030016;
// The event NewLinkCreated(Url, Text).
inline constexpr int32_t idNewLinkCreated = 2;

// FilterConstants: server-side include files, then all files.
inline constexpr int32_t urlFtrSsi = 9;

// The class the path dialogs create: ProgID, unless a test put a stand-in in its place
// (empty: ProgID).
String& classOverride();

} // namespace zova::ssi::linkbuilder
