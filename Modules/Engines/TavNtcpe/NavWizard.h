// The wizard sequence of the control's methods: take the dialog's single instance, set
// the hourglass, the caption, the tab, the labels and the member's settings, show it
// modally, read the answers when it was closed by Insert, and unload it whatever happens.
// Each ask function returns the answers, or nothing when the dialog was not confirmed.
#pragma once

#include "Platform/Automation/Strings.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zova::nav {

// The captions of the first tab.
inline constexpr StringView tabNavigator = u"Netscape Navigator 4.x";
inline constexpr StringView tabLiveWire = u"Netscape LiveWire 1.x";
inline constexpr StringView tabServer = u"Netscape Server 3.x";

// A text in both languages: French when Language of ControlSettings is 1.
struct Bilingual {
    StringView english;
    StringView french;
};
String inLanguage(const Bilingual& text);
// The same caption in both languages.
constexpr Bilingual both(StringView text) {
    return {text, text};
}

// Labels that several families share.
inline constexpr Bilingual resultLabel{u"&Result Variable Name (Optional):",
                                       u"Variable &R\u00E9sultat (Optionel):"};
inline constexpr Bilingual procedureLabel{u"&Procedure Name:", u"Nom de la &Proc\u00E9dure:"};
inline constexpr Bilingual argumentsLabel{u"&Arguments:", u"Arg&uments:"};
inline constexpr Bilingual sqlLabel{u"&SQL Query:", u"&Requete SQL:"};
inline constexpr Bilingual connectionLabel{u"&Variable Name (Connection):",
                                           u"Nom de la &Variable (Connection):"};
inline constexpr Bilingual poolLabel{u"&Variable Name (DBPool):", u"Nom de la &Variable (DBPool):"};
inline constexpr Bilingual lockLabel{u"&Variable Name (Lock):", u"Nom de la &Variable (Lock):"};
inline constexpr Bilingual mailLabel{u"&Variable Name (SendMail):",
                                     u"Nom de la &Variable (SendMail):"};
inline constexpr Bilingual stringLabel{u"&String:", u"C&haine de Caract\u00E8res:"};

// frmJscString: the box's text.
struct StringAsk {
    String caption;
    StringView tab;
    Bilingual label;
    bool var = true;
};
std::optional<String> askString(const StringAsk& ask);

// frmJscString2: CObject and CResult.
struct String2Ask {
    String caption;
    StringView tab;
    Bilingual label;
    Bilingual result;
    bool var = true;
};
std::optional<std::pair<String, String>> askString2(const String2Ask& ask);

// frmJscStringInt: CObject and CIndex; the number label as designed when none is given.
struct StringIntAsk {
    String caption;
    StringView tab;
    Bilingual label;
    std::optional<Bilingual> number = std::nullopt;
};
std::optional<std::pair<String, String>> askStringInt(const StringIntAsk& ask);

// frmJscValue: the number; the frame caption set by the caller.
std::optional<String> askValue(StringView caption, StringView tab, const Bilingual& frame);
// frmJscValues: the two numbers; the frame as the dialog starts it.
std::optional<std::array<String, 2>> askValues(StringView caption, StringView tab);

// frmJscCombo: the list emptied and filled with the items, the first entry selected; the
// entry selected at Insert.
std::optional<String> askCombo(StringView caption, StringView tab, const Bilingual& label,
                               const std::vector<StringView>& items);

// The first dialog of a chained member: the name, or nothing when the dialog was not
// confirmed or the answer is blank.
std::optional<String> askChainedName(const StringAsk& ask);

// The text with the spaces at either end removed.
StringView trimmedBlanks(StringView text);

// The text between double quotes, by the deliverable's SharedUtility.
String quoted(StringView text);

// The result form of a call: `result=objectcall;` with a result name, `objectcall`
// without one.
String resultForm(StringView result, StringView object, StringView call);

// The arguments of a connection, each quoted, in the order type, server, user, password,
// database, joined by ", ".
struct ConnectArgs {
    String type, server, user, password, database;
};
String connectArguments(const ConnectArgs& args);

// A cursor call: `cursor = ` when a cursor name is given, then `target.cursor("sql"` and
// `, true` when updatable, then ")".
String cursorCall(StringView cursor, StringView target, StringView sql, bool updatable);

} // namespace zova::nav
