// A golden sweep table: every wizard method of one control called with the simplest
// author answers, in both languages, with what each call must show and write.
//
// The file is read line by line; `#` starts a comment outside strings, and strings are
// written as in host scripts. Its lines:
//
//   control V "ProgID" EVENT        the control, the name it is created under, its event
//   setup LINE...                   a host-script line run after the control is created
//   answer METHOD FORM ACTION...    an author action for FORM when METHOD shows it; METHOD
//                                   `*` answers every method that has none of its own
//   CALL | LANG | DIALOGS | "TEXT" | START LENGTH | TAG
//
// A row: CALL is the method and its arguments as `call` takes them; LANG the control's
// Language; DIALOGS the forms shown, in order, separated by `;`, each written
// `FORM "caption" CTRL "caption" ...` (`tab` standing for the first tab of TabStrip1), or
// `-` when none is shown; TEXT the document afterwards (it starts empty), START and LENGTH
// its selection; TAG the first argument of the insertion event, or `-` when none is raised.
#pragma once

#include "Platform/Automation/Strings.h"

#include <string>
#include <vector>

namespace zova::sweep {

// A caption checked on a shown form: the property path printed after `author FORM print`.
struct CaptionCheck {
    std::string path;
    String value;
};

struct ShownDialog {
    std::string form;
    String caption;
    std::vector<CaptionCheck> checks;
};

struct SweepRow {
    int line = 0;
    std::string call; // method and arguments, as written
    std::string method;
    int language = 2;
    std::vector<ShownDialog> dialogs;
    String text;
    int start = 0;
    int length = 0;
    std::string tag; // "-" when no event is raised
};

struct SweepAnswer {
    std::string method; // "*" for every method
    std::string form;
    std::string action; // as written after `author FORM`
};

struct SweepTable {
    std::string variable;
    std::string progId;
    std::string event;
    std::vector<std::string> setup;
    std::vector<SweepAnswer> answers;
    std::vector<SweepRow> rows;
};

// Reads a table; throws std::runtime_error naming the line of a fault.
SweepTable readSweepTable(const std::string& path);

// The host script of one row and the transcript it must print.
std::string rowScript(const SweepTable& table, const SweepRow& row);
std::string rowTranscript(const SweepTable& table, const SweepRow& row);

} // namespace zova::sweep
