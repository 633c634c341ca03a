// The verbs of the zova command as one table: each verb's operands, options and help. The
// table drives the parsing of a command line, `zova --help` and `zova VERB --help`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zova::host {

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    std::string_view value; // the value's name in the help; empty for an option without one
    std::string_view help;
};

// A verb's command line once parsed: its options in the order written, its operands.
struct ParsedLine {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> operands;
    bool help = false;

    bool has(std::string_view name) const;
    // The value written last for the option; none when it is not given.
    std::optional<std::string> last(std::string_view name) const;
};

struct VerbSpec {
    std::string_view name;
    std::string_view synopsis; // after "zova "
    std::string_view summary;  // one line for the general help
    std::string_view about;    // the verb's help before its options
    std::span<const OptionSpec> options;
    std::string_view status; // the verb's help after its options: its exit statuses
    size_t minOperands;
    size_t maxOperands;
    int (*run)(const ParsedLine&);
    // The status says what became of the verb's work (a document written or not), and
    // stands when the output cannot be written; otherwise that failure makes a status 0 a 1.
    bool statusOutlivesOutput = false;
};

inline constexpr size_t anyNumber = SIZE_MAX;

std::span<const VerbSpec> verbTable();
const VerbSpec* findVerb(std::string_view name);

// Parses the arguments after the verb, options before, between or after the operands:
// `--opt value` and `--opt=value`, the option's name written whole; `--` ends the options;
// `-` and negative numbers are operands. False with one line saying what is wrong (an unknown
// option, a missing value, a value given to an option that takes none, too few or too many
// operands).
bool parseVerbLine(const VerbSpec& verb, const std::vector<std::string>& args, ParsedLine& line,
                   std::string& why);

// The status of a verb that ended with `status` when its output could not be written.
int statusWithFailedOutput(const VerbSpec* verb, int status);

std::string generalHelp();
std::string verbHelp(const VerbSpec& verb);

} // namespace zova::host
