// The verbs of zova, their options and their help: what the manual page's synopsis and the
// reference show.
#include "CallVerb.h"
#include "CommandLine.h"
#include "Verbs.h"

namespace zova::host {

namespace {

// Options of run. Each gives the option's name, the placeholder for its value (empty for a flag
// that takes none) and its help text. runVerb reads --gui back through line.has.
constexpr OptionSpec runOptions[] = {
    {"gui", "",
     "show each form the script opens as a window while the script works it; where "
     "the script's answers run out, the person at the display takes over"},
};

// Options of call, in the same shape: a placeholder marks an option that takes a value, and an
// empty one marks a flag such as --tty or --gui. As the texts say, --sel counts UTF-16 units from
// 0, while --line and --column count from 1, and --column is a count of characters on the line.
constexpr OptionSpec callOptions[] = {
    {"doc", "FILE", "the document (required)"},
    {"sel", "START[:LENGTH]", "the selection, in UTF-16 units from 0 (default: 0:0)"},
    {"line", "L", "the caret's line, from 1 (with --column)"},
    {"column", "C", "the caret's column on that line, in characters from 1"},
    {"byte-offset", "N", "the caret as a count of the file's bytes before it"},
    {"init-dir", "DIR",
     "the dialogs' starting folder and the base of local links (default: the document's)"},
    {"lang", "1|2", "the dialogs' language: 1 French, 2 English (default: the control's, English)"},
    {"tty", "", "ask at the terminal even when a display is available"},
    {"gui", "", "ask in windows (the default when DISPLAY or WAYLAND_DISPLAY is set)"},
};

// operands[0] is used without a check. The run entry's bounds of 1, 1 are what guarantee exactly
// one operand, the script's path or - for standard input, so any change to those bounds must keep
// this index valid.
int runVerb(const ParsedLine& line) {
    return runScriptFile(line.operands[0], line.has("gui"));
}

// Each verb gives its name, synopsis, one-line summary, description, its options ({} for none),
// its exit-status text, the least and most operands it takes, and the function that runs it with
// the parsed line. anyNumber leaves the top open. call takes 2 and up: PROGID and MEMBER, then any
// ARGs. register and unregister share registerLibraries and differ only in its flag. Descriptions
// and exit texts each end in a newline.
constexpr VerbSpec verbs[] = {
    {"run", "run [--gui] FILE|-", "run a host script (- reads it from standard input)",
     R"(Runs a host script: it creates documents and controls, sets properties, calls
members, answers the dialogs from queued author actions and prints every event,
dialog, message box and error on standard output, one line each.
)",
     runOptions,
     R"(Exit status: 0 when the script ran to its end (even with error lines), 2 when the
script cannot be read or parsed (the message names the line) or when --gui finds no
display, 1 when the transcript cannot be written.
)",
     1, 1, runVerb},
    {"register",
     "register [LIB...]",
     "register deliverables (none named: those installed with zova)",
     R"(Registers the classes of each deliverable library for the current user, in the class
registry under $XDG_DATA_HOME/zova/classes. With no LIB, registers the deliverables
installed beside this zova (the folder lib/zova next to its bin folder).
)",
     {},
     "Exit status: 0 when every library was registered, 1 when one could not be.\n",
     0,
     anyNumber,
     [](const ParsedLine& l) { return registerLibraries(l.operands, true); }},
    {"unregister",
     "unregister [LIB...]",
     "unregister deliverables (none named: those installed with zova)",
     R"(Removes the classes of each deliverable library from the current user's class
registry. With no LIB, unregisters the deliverables installed beside this zova.
)",
     {},
     "Exit status: 0 when every library was unregistered, 1 when one could not be.\n",
     0,
     anyNumber,
     [](const ParsedLine& l) { return registerLibraries(l.operands, false); }},
    {"members",
     "members PROGID",
     "list the members of a class with their identifiers",
     R"(Prints the dispatch members, the events and the enumerations of a registered class,
each member with its identifier, kind, parameters and result type.
)",
     {},
     "Exit status: 0, or 1 when the class cannot be loaded.\n",
     1,
     1,
     [](const ParsedLine& l) { return printMembers(l.operands[0]); }},
    {"shots",
     "shots DIR",
     "draw every form of every control into PNG files",
     R"(Renders every form of every registered control offscreen, with no display needed,
into DIR: one PNG file per form, named for it. The forms are opened by calling each
control's methods on a scratch document; message boxes take the answer that changes
least (Cancel, else No, else Abort, else OK), pickers and input boxes are cancelled, and
the settings the dialogs write go to a scratch folder.
)",
     {},
     R"(Exit status: 0 when every form was drawn, 1 otherwise (DIR cannot be made or is
reached through another user's link in a sticky folder, a picture cannot be written, a
control cannot be made, or the windows' library cannot be loaded).
)",
     1,
     1,
     [](const ParsedLine& l) { return renderShots(l.operands[0]); }},
    {"call",
     "call PROGID MEMBER --doc FILE [--sel START[:LENGTH] | --line L --column C | "
     "--byte-offset N] [--init-dir DIR] [--lang 1|2] [--tty|--gui] [ARG...]",
     "run one member on a file, asking the person in windows or at the terminal",
     R"(Creates the control, gives it FILE as its document, places the caret or selects text in
it, calls MEMBER with the ARGs (numbers, true, false or text; after --, an ARG may start
with a dash) and asks the person at each dialog it shows, in windows when a display is
available and at the terminal otherwise (there, a form's prompt takes actions such as
click cmdOk, typed in the locale's character set; help lists them; a colour is asked for
as #RRGGBB, red, green and blue as in HTML); then writes the document back, keeping the
old text beside it (page.html gives page.bak, notes.bak gives notes.bak.bak). A control
that takes them is told, as an editor tells it, that FILE is a local file (HtmlLocalLink
true, HtmlFileName FILE, HtmlBasePath the starting folder): its file and URL buttons
make links from FILE to files under that folder. The file comes back as it came: UTF-8
(with its byte-order mark if it had one), UTF-16 (with its byte-order mark, either
order), or Windows-1252 for a file that is neither, byte for byte outside the inserted
text, whose line ends follow the file's; a symbolic link is written through and the
mode, access list and extended attributes are kept. A file with other hard links, or one
whose owner or group the caller cannot give a new file, is written in place after its
backup was copied; any other is replaced by a new file. UTF-32, and UTF-16 with an odd
number of bytes, are refused; so is a link of another user in a sticky folder that
others may write. The control's events are printed once the document is written.
)",
     callOptions,
     R"(Exit status: 0 when the document was written, 3 when the member left it unchanged,
1 when the call failed (the file is as it was), 2 for a wrong command line (a caret or
selection end past the end, inside a character or between a CR and its LF among them).
Output that cannot be written gets a line on standard error and changes none of these.
)",
     2, anyNumber, [](const ParsedLine& l) { return callOnFile(l); }, true},
};

} // namespace

// Returns a span over the array above, which lives for the whole program, so callers may keep it.
// Entries come in the order written: run, register, unregister, members, shots, call.
std::span<const VerbSpec> verbTable() {
    return verbs;
}

} // namespace zova::host
