/*
 * Writes a MemoryPropertyBag as one `key = value` line per entry and reads such a file back.
 * readValue undoes formatValue, spelling Empty and Null as the `<empty>` and `<null>` markers.
 * Saving builds the whole text first and hands it to writeFileAtomically in one call. Loading
 * skips blank and comment lines, and it throws on the first line it cannot read.
 */
#include "BagFile.h"

#include "ValueText.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/AtomicFile.h"

#include <fstream>
#include <sstream>

namespace zova::host {

namespace {

// A value as saveBag writes it: a literal, or Empty or Null as the host prints them.
std::optional<Variant> readValue(std::string_view text) {
    // The markers are checked before parseLiteral, so they are never read as literals.
    if (text == "<empty>")
        return Variant();
    if (text == "<null>")
        return Variant::null();
    return parseLiteral(text);
}

} // namespace

void saveBag(const MemoryPropertyBag& bag, const std::filesystem::path& file) {
    std::string text;
    for (const auto& [key, value] : bag.entries())
        text += toUtf8(key) + " = " + formatValue(value) + "\n";
    files::writeFileAtomically(file, text);
}

MemoryPropertyBag loadBag(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AutomationError(err::FileNotFound, standardErrorText(err::FileNotFound) + u": " +
                                                     fromUtf8(file.string()));
    MemoryPropertyBag bag;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Dropping a trailing CR lets files with CR LF line ends read the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line starting with '#' is a comment, but a '#' after leading spaces is not, and that
        // line fails as an entry.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        // The first " = " splits the line, so a value may contain " = " but a key may not: `a = b
        // = c` gives key `a` and value text `b = c`.
        auto eq = line.find(" = ");
        std::optional<Variant> value;
        if (eq != std::string::npos)
            value = readValue(line.substr(eq + 3));
        if (!value)
            throw AutomationError(
                err::TypeMismatch,
                fromUtf8("bad entry at line " + std::to_string(number) + " of " + file.string()));
        // The key is everything before the separator, spaces included, untrimmed.
        bag.set(fromUtf8(line.substr(0, eq)), std::move(*value));
    }
    return bag;
}

} // namespace zova::host
