#include "CommandLine.h"

#include <getopt.h>

#include <algorithm>

namespace zova::host {

namespace {

constexpr OptionSpec helpOption{"help", "", "show this help and exit"};
// getopt's codes for options are these plus the option's place in the verb's list, clear of
// the codes it gives for mistakes.
constexpr int firstOptionCode = 1000;

// "-", a word without a leading dash and a negative number are operands.
bool isOperand(std::string_view a) {
    if (a.size() < 2 || a[0] != '-')
        return true;
    size_t digit = a[1] == '.' ? 2 : 1;
    return digit < a.size() && a[digit] >= '0' && a[digit] <= '9';
}

std::string problem(const VerbSpec& verb, const std::string& what, bool hintHelp) {
    return what + (hintHelp ? " (try 'zova " + std::string(verb.name) + " --help')"
                            : " (usage: zova " + std::string(verb.synopsis) + ")");
}

// What getopt refused in the option `written`.
std::string refusal(const VerbSpec& verb, int code, const std::string& written) {
    std::string name = written.substr(0, written.find('='));
    if (code == ':')
        return problem(verb, "option '" + name + "' needs a value", true);
    auto named = [&](const OptionSpec& o) {
        return o.value.empty() && "--" + std::string(o.name) == name;
    };
    bool takesNone =
        written.find('=') != std::string::npos &&
        (named(helpOption) || std::any_of(verb.options.begin(), verb.options.end(), named));
    if (takesNone)
        return problem(verb, "option '" + name + "' takes no value", true);
    return problem(verb, "unknown option '" + written + "'", true);
}

std::string padded(std::string text, size_t width) {
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

// An option a row, its help wrapped to the width of a terminal beside it.
std::string optionRows(std::span<const OptionSpec> options) {
    constexpr size_t indent = 25, width = 88;
    std::string rows;
    for (const auto& o : options) {
        std::string row = "  --" + std::string(o.name);
        if (!o.value.empty())
            row += " " + std::string(o.value);
        row = padded(row, indent);
        size_t lineStart = 0;
        for (std::string_view help = o.help; !help.empty();) {
            size_t space = help.find(' ');
            std::string_view word = help.substr(0, space);
            if (row.size() - lineStart + word.size() > width && row.size() - lineStart > indent) {
                row.back() = '\n';
                lineStart = row.size();
                row.append(indent, ' ');
            }
            row += std::string(word) + " ";
            help = space == std::string_view::npos ? "" : help.substr(space + 1);
        }
        row.back() = '\n';
        rows += row;
    }
    return rows;
}

} // namespace

bool ParsedLine::has(std::string_view name) const {
    return last(name).has_value();
}

std::optional<std::string> ParsedLine::last(std::string_view name) const {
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
    std::vector<option> longOptions;
    for (size_t i = 0; i <= verb.options.size(); ++i) {
        const OptionSpec& o = i < verb.options.size() ? verb.options[i] : helpOption;
        longOptions.push_back({o.name.data(), o.value.empty() ? no_argument : required_argument,
                               nullptr, firstOptionCode + static_cast<int>(i)});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // Option names are literals of the table, so their data ends where they do.
    for (size_t i = 0; i < args.size();) {
        const std::string& a = args[i];
        if (a == "--") {
            line.operands.insert(line.operands.end(), args.begin() + static_cast<long>(i) + 1,
                                 args.end());
            break;
        }
        if (isOperand(a)) {
            line.operands.push_back(a);
            ++i;
            continue;
        }
        // One option at a time, in a command line of its own: getopt starts afresh each
        // time and never reorders anything.
        std::string self = "zova", option = a,
                    value = i + 1 < args.size() ? args[i + 1] : std::string();
        std::vector<char*> argv{self.data(), option.data()};
        if (i + 1 < args.size())
            argv.push_back(value.data());
        argv.push_back(nullptr);
        ::optind = 0;
        ::opterr = 0;
        int code = ::getopt_long(static_cast<int>(argv.size() - 1), argv.data(),
                                 "+:", longOptions.data(), nullptr);
        if (code < firstOptionCode) {
            why = refusal(verb, code, a);
            return false;
        }
        size_t index = static_cast<size_t>(code - firstOptionCode);
        if (index == verb.options.size())
            line.help = true;
        else
            line.options.emplace_back(verb.options[index].name, ::optarg ? ::optarg : "");
        i += static_cast<size_t>(::optind - 1);
    }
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

std::string verbHelp(const VerbSpec& verb) {
    std::string help = "Usage: zova " + std::string(verb.synopsis) + "\n\n" +
                       std::string(verb.about) + "\nOptions:\n" + optionRows(verb.options) +
                       optionRows({&helpOption, 1});
    if (!verb.status.empty())
        help += "\n" + std::string(verb.status);
    return help;
}

std::string generalHelp() {
    std::string help = "Usage: zova VERB [ARGUMENT...]\n       zova --help | --version\n\n"
                       "Hosts the Zova controls: runs host scripts that drive them, registers "
                       "them, lists\ntheir members, and runs one of their members on a "
                       "file.\n\nVerbs:\n";
    for (const auto& v : verbTable())
        help += "  " + std::string(v.synopsis) + "\n      " + std::string(v.summary) + "\n";
    return help + R"(
Options:
  --help      show this help, or with a verb (zova VERB --help) that verb's, and exit
  --version   show the version and exit

Options of a verb go before, between or after its operands, as --opt VALUE or
--opt=VALUE; after --, every argument is an operand.

Environment:
  XDG_DATA_HOME    the class registry lives in $XDG_DATA_HOME/zova/classes
  XDG_CONFIG_HOME  the controls' settings live in $XDG_CONFIG_HOME/zova
  ZOVA_DRIVES      the drive map, as C=/srv/site;D=docs (by default Z: is /)

Exit status: 0 on success, 1 when a verb failed or its output could not be written, 2
for a wrong command line or a script that cannot be read or parsed; zova call also
exits with 3 when the member left the document as it was.

The whole reference: man zova.
)";
}

} // namespace zova::host
