/*
 * Parses a verb's arguments against its VerbSpec into a ParsedLine of operands and options, and
 * builds the help texts from the same specs. Options are matched by their whole name after "--"
 * and take a value either after '=' or as the next argument. They are kept in order, so last()
 * returns the final one given. --help is accepted by every verb and skips the operand count
 * checks. Help lines are wrapped to 88 columns by wrapped().
 */
#include "CommandLine.h"

#include <algorithm>

namespace zova::host {

namespace {

// This option is in no verb's table; findOption and verbHelp add it, so every verb gets it.
constexpr OptionSpec helpOption{"help", "", "show this help and exit"};

// "-", a word without a leading dash and a negative number are operands.
bool isOperand(std::string_view a) {
    if (a.size() < 2 || a[0] != '-')
        return true;
    // "-5" and "-.5" are operands (negative numbers), while "-x", "-." and "--sel" are not; a lone
    // "-" was already taken as an operand above.
    size_t digit = a[1] == '.' ? 2 : 1;
    return digit < a.size() && a[digit] >= '0' && a[digit] <= '9';
}

std::string problem(const VerbSpec& verb, const std::string& what, bool hintHelp) {
    // Option problems point to the verb's help, while operand count problems show the synopsis
    // instead.
    return what + (hintHelp ? " (try 'zova " + std::string(verb.name) + " --help')"
                            : " (usage: zova " + std::string(verb.synopsis) + ")");
}

// The option of that whole name; an abbreviation names none.
const OptionSpec* findOption(const VerbSpec& verb, std::string_view name) {
    if (name == helpOption.name)
        return &helpOption;
    for (const auto& o : verb.options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// `lead`, then the words of `text` wrapped to the width of a terminal, the lines after the
// first indented by `indent`; ends with a newline.
std::string wrapped(std::string lead, std::string_view text, size_t indent) {
    constexpr size_t width = 88;
    std::string rows = std::move(lead);
    size_t lineStart = 0;
    bool lineHasWord = false;
    for (; !text.empty();) {
        size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        // rows.size() - lineStart is the current line's length, and + 1 is the joining space. A
        // word longer than the width still goes alone on its line, unsplit.
        if (lineHasWord && rows.size() - lineStart + 1 + word.size() > width) {
            rows += "\n";
            lineStart = rows.size();
            rows.append(indent, ' ');
            lineHasWord = false;
        }
        // Two spaces in a row yield an empty word that adds one space, and the check stops the
        // next word from adding another, so runs of spaces collapse to one.
        if (lineHasWord && rows.back() != ' ')
            rows += ' ';
        rows += word;
        lineHasWord = true;
        text = space == std::string_view::npos ? "" : text.substr(space + 1);
    }
    return rows + "\n";
}

// An option a row, its help beside it.
std::string optionRows(std::span<const OptionSpec> options) {
    constexpr size_t indent = 25;
    std::string rows;
    for (const auto& o : options) {
        std::string row = "  --" + std::string(o.name);
        if (!o.value.empty())
            row += " " + std::string(o.value);
        // Pads the name to column 25 where the help starts; a longer name keeps one space and its
        // help follows on the same line.
        row.resize(std::max(row.size() + 1, indent), ' ');
        rows += wrapped(row, o.help, indent);
    }
    return rows;
}

} // namespace

bool ParsedLine::has(std::string_view name) const {
    return last(name).has_value();
}

std::optional<std::string> ParsedLine::last(std::string_view name) const {
    // Searching from the back returns the value given last: `--lang 1 --lang 2` yields "2".
    for (auto o = options.rbegin(); o != options.rend(); ++o)
        if (o->first == name)
            return o->second;
    return std::nullopt;
}

const VerbSpec* findVerb(std::string_view name) {
    for (const auto& v : verbTable())
        if (v.name == name)
            return &v;
    return nullptr;
}

bool parseVerbLine(const VerbSpec& verb, const std::vector<std::string>& args, ParsedLine& line,
                   std::string& why) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            // Every argument after "--" is an operand even when it starts with a dash; the "--"
            // itself is dropped.
            line.operands.insert(line.operands.end(), args.begin() + static_cast<long>(i) + 1,
                                 args.end());
            break;
        }
        if (isOperand(a)) {
            line.operands.push_back(a);
            continue;
        }
        size_t equals = a.find('=');
        std::string name = a.substr(0, equals);
        // Single-dash words such as "-x" get no lookup and fail here as unknown options.
        const OptionSpec* option =
            name.starts_with("--") ? findOption(verb, name.substr(2)) : nullptr;
        if (!option) {
            why = problem(verb, "unknown option '" + a + "'", true);
            return false;
        }
        // An option that takes no value refuses one given with '=', such as `--help=x`.
        if (option->value.empty() && equals != std::string::npos) {
            why = problem(verb, "option '" + name + "' takes no value", true);
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = a.substr(equals + 1);
        } else if (!option->value.empty()) {
            // The next argument is the value, whatever it looks like.
            if (++i == args.size()) {
                why = problem(verb, "option '" + name + "' needs a value", true);
                return false;
            }
            value = args[i];
        }
        // --help is not stored in options, so has("help") is false and callers read line.help
        // instead.
        if (option == &helpOption)
            line.help = true;
        else
            line.options.emplace_back(option->name, value);
    }
    // With --help the operand counts are not checked, so `zova call --help` parses without its
    // operands.
    if (line.help)
        return true;
    if (line.operands.size() < verb.minOperands) {
        why = problem(verb, "missing argument", false);
        return false;
    }
    if (line.operands.size() > verb.maxOperands) {
        why = problem(verb, "too many arguments", false);
        return false;
    }
    return true;
}

int statusWithFailedOutput(const VerbSpec* verb, int status) {
    // A 0 status becomes 1 when output failed, unless the verb keeps its status
    // (statusOutlivesOutput); with no verb, 0 always becomes 1, and a nonzero status is kept.
    return status == 0 && !(verb && verb->statusOutlivesOutput) ? 1 : status;
}

std::string verbHelp(const VerbSpec& verb) {
    // The synopsis wraps with a 12-column indent so that its later lines line up under the text
    // after "Usage: zova "; the --help row comes after the verb's own options.
    std::string help = wrapped("Usage: zova ", verb.synopsis, 12) + "\n" + std::string(verb.about) +
                       "\nOptions:\n" + optionRows(verb.options) + optionRows({&helpOption, 1});
    if (!verb.status.empty())
        help += "\n" + std::string(verb.status);
    return help;
}

std::string generalHelp() {
    std::string help = "Usage: zova VERB [ARGUMENT...]\n       zova --help | --version\n\n"
                       "Hosts the Zova controls: runs host scripts that drive them, registers "
                       "them, lists\ntheir members, runs one of their members on a file, and "
                       "draws their forms.\n\nVerbs:\n";
    for (const auto& v : verbTable())
        help += wrapped("  ", v.synopsis, 4) + "      " + std::string(v.summary) + "\n";
    return help + R"(
Options:
  --help      show this help, or with a verb (zova VERB --help) that verb's, and exit
  --version   show the version and exit

Options of a verb go before, between or after its operands, as --opt VALUE or
--opt=VALUE, each written whole (an abbreviation such as --do is an unknown option);
after --, every argument is an operand.

Environment:
  XDG_DATA_HOME    the class registry lives in $XDG_DATA_HOME/zova/classes
  XDG_CONFIG_HOME  the controls' settings live in $XDG_CONFIG_HOME/zova
  ZOVA_DRIVES      the drive map, as C=/srv/site;D=docs (by default Z: is /)

Exit status: 0 on success, 1 when a verb failed or its output could not be written, 2
for a wrong command line or a script that cannot be read or parsed; zova call also
exits with 3 when the member left the document as it was, and keeps the status that
says what became of the document when its output could not be written.

The whole reference: man zova.
)";
}

} // namespace zova::host
