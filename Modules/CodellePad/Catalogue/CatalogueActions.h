// The catalogue actions: each number of the catalogue runs one member of one language
// control hosted on the script dialog, late-bound by its member identifier, then gives
// the focus back to the script box. A table of 683 rows, one per number from 398 to 1080.
#pragma once

#include "Platform/Automation/Strings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zova::scrpad {

// The hosted controls of the script dialog that the actions call.
enum class HostedLanguage { ZoJScript1, ZoNetNav1, ZoVbs1, ZoAsp1, ZoHom1 };

// One member of one hosted control, with no argument or one 32-bit integer.
struct CatalogueAction {
    HostedLanguage control;
    int32_t member = 0;
    std::optional<int32_t> argument;
};

// A family of members told apart by a suffix ("", "B", "W"): the first equal suffix
// chooses the member; none equal, only the focus moves.
struct SuffixAction {
    HostedLanguage control;
    std::vector<std::pair<String, int32_t>> members;
};

struct CatalogueRow {
    std::optional<CatalogueAction> action;
    const SuffixAction* suffixAction = nullptr;
    String suffix;
};

inline constexpr int32_t firstCatalogueNumber = 398;
inline constexpr int32_t lastCatalogueNumber = 1080;
using CatalogueTable = std::array<CatalogueRow, lastCatalogueNumber - firstCatalogueNumber + 1>;

// A run of consecutive numbers bound to consecutive member identifiers of one control,
// the members named in number order; an argument, when given, goes to every call.
struct NamedRun {
    int32_t firstNumber;
    HostedLanguage control;
    int32_t firstMember;
    std::vector<const char*> members;
    std::optional<int32_t> argument;
};

// The same for controls known by their member identifiers alone.
struct MemberRun {
    int32_t firstNumber;
    int32_t lastNumber;
    int32_t firstMember;
};

// A suffix family: its consecutive numbers pass its suffixes in order.
struct SuffixFamily {
    int32_t firstNumber;
    SuffixAction action;
};

// The rows of the JavaScript and Netscape modules, and of the VBScript, Active Server
// Pages and object model modules.
const std::vector<NamedRun>& javaScriptRuns();
const std::vector<NamedRun>& netscapeRuns();
const std::vector<MemberRun>& vbScriptRuns();
const std::vector<SuffixFamily>& vbScriptSuffixFamilies();
const std::vector<MemberRun>& aspRuns();
const std::vector<MemberRun>& objectModelRuns();

// Binds a run of consecutive numbers to consecutive member identifiers of one control.
void bindRun(CatalogueTable& table, HostedLanguage control, int32_t firstNumber, int32_t lastNumber,
             int32_t firstMember);
void bindRuns(CatalogueTable& table, const std::vector<NamedRun>& runs);
void bindRuns(CatalogueTable& table, HostedLanguage control, const std::vector<MemberRun>& runs);
void bindOne(CatalogueTable& table, int32_t number, CatalogueAction action);
// Gives each number of the family its suffix action and its own suffix.
void bindSuffixes(CatalogueTable& table, const SuffixFamily& family);

// The rows of each action module.
void ModJavaScript(CatalogueTable& table);
void ModVBScript(CatalogueTable& table);
void ModASP(CatalogueTable& table);
void ModObjectModel(CatalogueTable& table);
void ModNetscape(CatalogueTable& table);

// The whole table, built once.
const CatalogueTable& catalogueTable();

} // namespace zova::scrpad
