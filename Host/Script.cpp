#include "Script.h"

#include "ValueText.h"

#include "Platform/Outside/OutsideTrace.h"

#include <ostream>
#include <sstream>

namespace zova::host {

namespace {

// A word of the script as an error line shows it: bytes outside printable ASCII as \xHH, so
// a hostile script cannot send control sequences to the terminal, and cut after 40 bytes.
std::string shownWord(std::string_view word) {
    constexpr size_t most = 40;
    std::string shown;
    for (size_t i = 0; i < word.size() && i < most; ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        }
    }
    if (word.size() > most)
        shown += "...";
    return shown;
}

} // namespace

bool parseScript(const std::string& text, const CommandTable& table, std::vector<Line>& lines,
                 std::string& error) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        error = "line 1: the script is UTF-16 text; save it as UTF-8";
        return false;
    }
    // A byte-order mark that an editor put before the first line is not part of it.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(bom) ? text.substr(bom.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::vector<Token> tokens;
        std::string why;
        if (!tokenize(raw, tokens, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (tokens.empty())
            continue;
        if (tokens[0].quoted) {
            error = "line " + std::to_string(number) + ": a command must start with a word";
            return false;
        }
        auto it = table.find(tokens[0].text);
        if (it == table.end()) {
            error = "line " + std::to_string(number) + ": unknown command '" +
                    shownWord(tokens[0].text) + "'";
            return false;
        }
        size_t n = tokens.size() - 1;
        if (n < it->second.minArgs || n > it->second.maxArgs) {
            error = "line " + std::to_string(number) + ": wrong number of arguments for '" +
                    shownWord(tokens[0].text) + "'";
            return false;
        }
        Line l;
        l.number = number;
        l.command = tokens[0].text;
        l.args.assign(tokens.begin() + 1, tokens.end());
        lines.push_back(std::move(l));
    }
    return true;
}

void badArgument(const std::string& what) {
    throw AutomationError(err::InvalidCall, fromUtf8(what));
}

Runner::Runner(const CommandTable& table, std::ostream& out) : table_(table), out_(out) {}

Runner::~Runner() {
    // The trace hook prints through this runner.
    outside::setTraceHook(nullptr);
}

void Runner::emit(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

std::optional<Variant> literalValue(const Token& t) {
    if (t.quoted)
        return Variant(t.str);
    if (auto lit = parseLiteral(t.text))
        return lit;
    switch (numberProblem(t.text)) {
    case NumberProblem::OutOfRange:
        throw AutomationError(err::Overflow,
                              u"Overflow: the number " + fromUtf8(t.text) + u" is out of range");
    case NumberProblem::Malformed:
        badArgument("not a number: " + t.text);
    case NumberProblem::None:
        break;
    }
    return std::nullopt;
}

Variant Runner::value(const Token& t) const {
    if (auto v = literalValue(t))
        return *v;
    auto it = vars_.find(t.text);
    if (it == vars_.end())
        badArgument("unknown variable " + t.text);
    return it->second;
}

ObjectRef Runner::object(const std::string& name) const {
    auto it = vars_.find(name);
    if (it == vars_.end())
        badArgument("unknown variable " + name);
    if (!it->second.isObject())
        throw AutomationError(err::ObjectRequired);
    auto obj = it->second.toObject();
    if (!obj)
        throw AutomationError(err::ObjectNotSet);
    return obj;
}

void Runner::run(const std::vector<Line>& lines) {
    for (const auto& line : lines) {
        try {
            table_.find(line.command)->second.run(*this, line);
        } catch (const AutomationError& e) {
            emit("error " + std::to_string(e.number()) + " " + quote(e.description()));
        } catch (const std::exception& e) {
            emit("error " + std::to_string(err::InvalidCall) + " " + quote(fromUtf8(e.what())));
        }
    }
}

void Runner::terminateAll() {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        try {
            it->control->terminate();
        } catch (const std::exception&) {
        }
    }
    controls_.clear();
}

} // namespace zova::host
