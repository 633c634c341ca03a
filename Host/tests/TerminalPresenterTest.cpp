// The terminal presenter answers a person: message box answers by name, by the beginning
// of one or by Enter; wrong answers list the valid ones; the end of the input is the most
// cautious answer; pickers say what they take.
#include "Host/TerminalPresenter.h"
#include "Host/CallVerb.h"
#include "TempFolder.h"

#include "Platform/Win32/DriveMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace zova::host {
namespace {

using namespace forms;

// What a message box left on the screen, and the button value it returned.
struct Answered {
    std::string screen;
    int16_t answer;
};

// Runs one message box over the given input lines, with a two-line prompt whose \r\n the screen
// shows as a plain newline, as the Y row checks.
Answered messageBoxAnswer(const std::string& lines, int32_t style) {
    std::istringstream in(lines);
    std::ostringstream out;
    TerminalPresenter terminal(in, out);
    int16_t answer = terminal.messageBox(u"Zova", u"Replace?\r\nSure?", style);
    return {out.str(), answer};
}

// Each row feeds its lines, then checks the returned button and one piece of the screen. An empty
// line takes the default button, a word is matched regardless of case and surrounding spaces, and
// a beginning such as ca or r is enough; a wrong word gets the list of valid answers and the next
// line is read.
TEST(TerminalPresenter, AMessageBoxTakesItsButtonsAndListsThemForAnotherAnswer) {
    struct Row {
        std::string lines;
        int32_t style;
        int16_t answer;
        std::string shown;
    } rows[] = {
        {"\n", vbYesNo + vbQuestion + 256, vbNo, "(yes/no; Enter: no) "},
        {"\n", vbYesNoCancel, vbYes, "(yes/no/cancel; Enter: yes) "},
        // A default button the style has not: the first.
        {"\n", vbYesNo + vbDefaultButton3, vbYes, "(yes/no; Enter: yes) "},
        {"Y\n", vbYesNo, vbYes, "[Zova] Replace?\nSure?\n"},
        {"maybe\nca\n", vbYesNoCancel, vbCancel, "answer yes, no or cancel\n"},
        {"ok\nr\n", vbAbortRetryIgnore, vbRetry, "answer abort, retry or ignore\n"},
        {" IGNORE \n", vbAbortRetryIgnore, vbIgnore, ""},
        // Nobody answers any more: cancel, no, abort, or the only button.
        {"", vbYesNo, vbNo, ""},
        {"", vbOKCancel, vbCancel, ""},
        {"", vbAbortRetryIgnore, vbAbort, ""},
        {"", vbOKOnly, vbOK, ""},
    };
    // An empty expected piece is found in any screen, so the rows with "" check only the answer.
    for (const auto& r : rows) {
        auto got = messageBoxAnswer(r.lines, r.style);
        EXPECT_EQ(got.answer, r.answer) << r.lines;
        EXPECT_NE(got.screen.find(r.shown), std::string::npos) << got.screen;
    }
}

// Worked example: 0X123456 is red 0x12, green 0x34, blue 0x56, so the number is 0x12 + 256 * 0x34
// + 65536 * 0x56 = 0x563412. A plain decimal is taken as the number itself up to 16777215, while
// two or seven hex digits, a non-hex digit, a name or a sign are refused with nullopt.
TEST(TerminalPresenter, AColourIsTakenRedGreenBlueAsAnHtmlAuthorWritesIt) {
    // The colour number is red + 256 * green + 65536 * blue.
    const std::pair<const char*, std::optional<int32_t>> rows[] = {
        {"#FF0000", 0x0000FF},      {"0x00FF00", 0x00FF00}, {" #0000ff ", 0xFF0000},
        {"0X123456", 0x563412},     {"255", 255},           {"16777215", 0xFFFFFF},
        {"16777216", std::nullopt}, {"0xFF", std::nullopt}, {"#1234567", std::nullopt},
        {"#12345G", std::nullopt},  {"red", std::nullopt},  {"-1", std::nullopt},
    };
    // Each row gets a fresh presenter fed the typed line and nothing after it, so after a refusal
    // only the end of the input is left.
    for (const auto& [typed, colour] : rows) {
        std::istringstream in(std::string(typed) + "\n");
        std::ostringstream out;
        TerminalPresenter terminal(in, out);
        // The current colour 0x563412 is shown back in the prompt as #123456, the same encoding
        // read the other way.
        EXPECT_EQ(terminal.pickColor(0x563412, 0), colour) << typed;
        EXPECT_TRUE(out.str().starts_with("colour, #RRGGBB as in HTML: red, green, blue (now "
                                          "#123456; an empty line cancels) "))
            << out.str();
        // The hint about the two accepted forms appears exactly when the line was refused.
        EXPECT_EQ(out.str().find("a colour is #RRGGBB or 0xRRGGBB, red, green and blue") !=
                      std::string::npos,
                  !colour)
            << typed;
    }
}

// One input stream serves both pickers in turn: red is refused before #FF0000 gives 255, then
// three folder lines are refused before the quoted root is taken.
TEST(TerminalPresenter, APickerSaysWhatItTakes) {
    std::istringstream in("red\n#FF0000\n/no/such/folder/here\n\"/\n\"/\" \"tmp\"\n\"/\"\n");
    std::ostringstream out;
    TerminalPresenter terminal(in, out);
    EXPECT_EQ(terminal.pickColor(0, 0), 255);
    EXPECT_NE(out.str().find("a colour is #RRGGBB or 0xRRGGBB"), std::string::npos);
    // Z: is the root unless a drive is mapped elsewhere; a path whole in quotes is taken.
    EXPECT_EQ(terminal.pickFolder(u"Folder", u"", 2), String(u"Z:\\"));
    // Each refusal is reported, and the picker reads the next line instead of giving up.
    for (const char* said :
         {"/no/such/folder/here is not a folder",
          "unbalanced quote in \"/: type a path as it stands, or whole in double quotes\n",
          "\"/\" \"tmp\" is no path: type a path as it stands, or whole in double quotes\n"})
        EXPECT_NE(out.str().find(said), std::string::npos) << said << "\n" << out.str();
}

// A file and a folder whose names go beyond ASCII, plus a folder named u0041 that looks like an
// escape, all reached through drive W: mapped onto the scratch folder.
class TerminalPicker : public TempFolderTest {
protected:
    void SetUp() override {
        write("\xC3\xA9.txt", "x");
        std::filesystem::create_directories(dir / "\xC3\xA9");
        std::filesystem::create_directories(dir / "u0041");
        write("u0041/page.inc", "x");
        win32::mapDrive(u'W', dir);
    }
    // The drive map is shared state, so it is reset for the tests that follow.
    void TearDown() override { win32::resetDriveMap(); }
};

TEST_F(TerminalPicker, ANameBeyondTheTerminalsCharactersIsListedAndTakenInQuotesWithEscapes) {
    // Without a locale a name beyond ASCII cannot be typed as it is: the picker lists it in
    // quotes with \uXXXX, and takes it so, as the refusal of the name as it is says. A
    // drive path typed as it stands keeps its backslashes, before four hexadecimal digits
    // too; in quotes such a backslash is \u005C, as the terminal shows it.
    const std::string ascii = "ANSI_X3.4-1968";
    const struct {
        std::string charset, lines;
        const char16_t* picked;
        std::string shown;
    } rows[] = {
        {ascii, "\xC3\xA9.txt\n\"\\u00E9.txt\"\n", u"W:\\\u00E9.txt",
         "error: what was typed is no text in the terminal's character set, ANSI_X3.4-1968 "
         "(LC_ALL, LC_CTYPE or LANG name it); type the line again (in a path in double quotes, "
         "\\uXXXX writes any character)\nfile: "},
        {ascii, "\"W:\\\\u00e9.txt\"\n", u"W:\\\u00E9.txt",
         "in W:\\:  u0041/  \"\\u00E9.txt\"  \"\\u00E9\"/\n"},
        {ascii, "W:\\u0041\\page.inc\n", u"W:\\u0041\\page.inc", ""},
        {ascii, "u0041\\page.inc\n", u"W:\\u0041\\page.inc", ""},
        {ascii, "\"W:\\u005Cu0041\\page.inc\"\n", u"W:\\u0041\\page.inc", ""},
        {"UTF-8", "\xC3\xA9.txt\n", u"W:\\\u00E9.txt",
         "in W:\\:  u0041/  \xC3\xA9.txt  \xC3\xA9/\n"},
    };
    for (const auto& r : rows) {
        std::istringstream in(r.lines);
        std::ostringstream out;
        // The last argument sets the character set the terminal is taken to use, so each row
        // decides whether raw bytes beyond ASCII are accepted.
        TerminalPresenter terminal(in, out, -1, r.charset);
        EXPECT_EQ(terminal.pickFile({.initDir = u"W:\\", .flags = 0x1000}),
                  std::optional<String>(r.picked))
            << r.lines << out.str();
        EXPECT_NE(out.str().find(r.shown), std::string::npos) << r.lines << out.str();
    }
    // As in the second row, the first typed backslash stands for itself, and the second together
    // with u00E9 writes the folder name's character.
    std::istringstream in("\"W:\\\\u00E9\"\n");
    std::ostringstream out;
    TerminalPresenter terminal(in, out, -1, ascii);
    EXPECT_EQ(terminal.pickFolder(u"", u"", 2), std::optional<String>(u"W:\\\u00E9")) << out.str();
}

// Under ASCII the input box refuses the raw bytes, and its hint stops after "type the line again",
// without the double-quote advice the pickers give, since it would not read quotes.
TEST(TerminalPresenter, AnInputBoxRefusingALineOffersNoQuotesItWouldNotRead) {
    std::istringstream in("caf\xC3\xA9\ncafe\n");
    std::ostringstream out;
    TerminalPresenter terminal(in, out, -1, "ANSI_X3.4-1968");
    EXPECT_EQ(terminal.inputBox(u"Name", u"Name?", u""), std::optional<String>(u"cafe"));
    EXPECT_NE(out.str().find("(LC_ALL, LC_CTYPE or LANG name it); type the line again\n"),
              std::string::npos)
        << out.str();
}

class TerminalForm : public TempFolderTest {
protected:
    // What the terminal shows while `lines` answer the dialogs of `call` (a ProgID, a member
    // and its arguments) on a document of its own; the call ends with `status`.
    std::string screenOf(const std::vector<std::string>& call, const std::string& lines,
                         int status) {
        // The document is a fresh a.shtml in the scratch folder, and the call's own words follow
        // the options.
        std::vector<std::string> args{"--tty", "--doc", write("a.shtml", "x").string()};
        args.insert(args.end(), call.begin(), call.end());
        std::istringstream in(lines);
        std::ostringstream out, err;
        // The status is checked here, and the error stream is printed only on failure, so callers
        // get back just the screen.
        EXPECT_EQ(callOnFile(args, in, out, err), status) << err.str();
        return out.str();
    }
    // Each piece must appear somewhere on the screen; the order between pieces is not checked.
    static void expectShown(const std::string& screen, const std::vector<std::string>& shown) {
        for (const std::string& s : shown)
            EXPECT_NE(screen.find(s), std::string::npos) << s << "\n" << screen;
    }
};

TEST_F(TerminalForm, ListsAComboBoxsItemsAndATabStripsTabs) {
    // pick selects item 2 of the combo box, list shows the form again with that choice, and cancel
    // closes it, so the document stays as it was.
    std::istringstream in("pick CConstructor 2\nlist\ncancel\n");
    std::ostringstream out, err;
    auto doc = write("n.js", "x");
    EXPECT_EQ(callOnFile({"ZovaJScript.ZoJScript", "jscNew", "--doc", doc.string()}, in, out, err),
              callUnchanged);
    const std::string screen = out.str();
    EXPECT_NE(screen.find("      tabs:  0 \"JavaScript 1.1\" (current)\n"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("      items:  0 \"Array()\"  1 \"Boolean()\"  2 \"Date()\""),
              std::string::npos)
        << screen;
    // After the pick, the combo box reports both ListIndex=2 and the text of that item.
    EXPECT_NE(screen.find("CConstructor (ComboBox) Text=\"Date()\" ListIndex=2"), std::string::npos)
        << screen;
}

TEST_F(TerminalForm, ListsTheTabThatEachControlOfATabbedDialogLiesOn) {
    std::istringstream in("cancel\n");
    std::ostringstream out, err;
    auto doc = write("a.htm", "x");
    // The base folder is passed as the Windows path of the scratch folder, and the link target is
    // a.htm inside it.
    std::string base = toUtf8(win32::toWindowsPath(dir).value_or(u""));
    EXPECT_EQ(callOnFile({"ZovaLinkmoorBuilder.ZoUrlBdr", "CreateLink", "--doc", doc.string(), base,
                          base + "\\a.htm", "true", "false"},
                         in, out, err),
              callUnchanged);
    const std::string screen = out.str();
    // A control on a tab is marked with its tab index; a control outside the tab strip, such as
    // cmdAnchor, carries no mark.
    for (const char* line :
         {"   PicExternal (Frame) \"\" [on tab 0]\n",
          "   cmdSelect (CommandButton) \"\" Value=false [disabled] [on tab 0]\n",
          "   PicInternal (Frame) \"\" [on tab 1]\n", "   FolderView (TreeView) [on tab 1]\n",
          "   cmdAnchor (CommandButton) \"&Insert\" Value=false\n"})
        EXPECT_NE(screen.find(line), std::string::npos) << line << screen;
}

TEST_F(TerminalForm, CaptionsShowAsUtf8WhereTheLocaleIsUtf8) {
    // LC_ALL is process-wide, so its value is saved and restored after the rows; the checks are
    // EXPECTs, so the restore is reached even when one fails.
    const char* before = std::getenv("LC_ALL");
    const std::string saved = before ? before : "";
    auto doc = write("a.js", "x");
    const std::pair<const char*, const char*> rows[] = {
        {"C.UTF-8", "cmdOk (CommandButton) \"&Ins\xC3\xA9rer\""},
        {"fr_FR.utf8", "cmdOk (CommandButton) \"&Ins\xC3\xA9rer\""},
        {"POSIX", "cmdOk (CommandButton) \"&Ins\\u00E9rer\""},
    };
    for (const auto& [locale, shown] : rows) {
        ::setenv("LC_ALL", locale, 1);
        std::istringstream in("cancel\n");
        std::ostringstream out, err;
        callOnFile({"ZovaJScript.ZoJScript", "jscFor", "--doc", doc.string(), "--lang", "1"}, in,
                   out, err);
        EXPECT_NE(out.str().find(shown), std::string::npos) << locale << "\n" << out.str();
    }
    if (before)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

TEST_F(TerminalForm, AMistakeIsNamedAndATextIsTypedBackAsItIsShown) {
    // A backslash is itself, a quote inside a text is doubled, and \uXXXX writes what
    // cannot stand as it is: a tab, or a backslash before four hexadecimal digits.
    const std::string text = R"("C:\temp\""x"" \u0009\u005Cu0041")";
    // Each line but the last few is one mistake, and after each the form reads the next line as an
    // action again; only setting the text and the print that follows succeed.
    std::istringstream in("type CName \"a\"b\n"
                          "type CName \"abc\n"
                          "type CName abc\"\n"
                          "type CName abc\n"
                          "set CValue 12ab\n"
                          "clik cmdOk\n"
                          "type\n"
                          "spin CName sideways\n"
                          "set CName " +
                          text +
                          "\n"
                          "print CName.Text\n"
                          "cancel\n");
    std::ostringstream out, err;
    auto doc = write("a.js", "x");
    EXPECT_EQ(callOnFile({"ZovaJScript.ZoJScript", "jscVar", "--doc", doc.string()}, in, out, err),
              callUnchanged);
    const std::string screen = out.str();
    // The print must show the text exactly as it was typed, so reading it back through the same
    // rules gives the same value: a path, a doubled quote, a tab, and a backslash before u0041.
    for (const std::string& shown : std::vector<std::string>{
             "error: unbalanced quote in \"a\"b\n   type CTRL \"chars\"\n",
             "error: unbalanced quote in \"abc\n",
             "error: unbalanced quote in abc\"\n",
             "error: abc is no value: write a text in double quotes, a number, true or false\n",
             "error: not a number: 12ab\n   set CTRL VALUE\n",
             "error: unknown action clik\n   (help lists the actions)\n",
             "error: type needs a control\n",
             "error: spin takes up or down, not sideways\n   spin CTRL up|down\n",
             "frmJscVar.CName.Text = " + text + "\n",
         })
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
}

// The error stream is checked whole: the error number and its text, the class, the member, and the
// command that lists the class's members.
TEST_F(TerminalForm, AnUnknownMemberIsNamedWithItsClass) {
    std::istringstream in;
    std::ostringstream out, err;
    auto doc = write("a.js", "x");
    EXPECT_EQ(callOnFile({"--tty", "ZovaJScript.ZoJScript", "jscFoo", "--doc", doc.string()}, in,
                         out, err),
              callFailed);
    EXPECT_EQ(err.str(), "zova call: error 438 \"Object doesn't support this property or method\": "
                         "ZovaJScript.ZoJScript has no member jscFoo (zova members "
                         "ZovaJScript.ZoJScript lists its members)\n");
}

// Four ways a call can miss its member: a property named as if it were a method, one argument to a
// member that takes none, fewer than the two CreateExternalLink requires, and five where its two
// optional arguments allow at most four.
TEST_F(TerminalForm, ACallThatDoesNotFitItsMemberNamesTheMemberAndItsClass) {
    const struct {
        std::vector<std::string> call;
        std::string said;
    } rows[] = {
        {{"ZovaScript.ZoScrPad", "Language"},
         "error 438 \"Object doesn't support this property or method\": Language is a property of "
         "ZovaScript.ZoScrPad, not a method: zova call runs a method (zova members "
         "ZovaScript.ZoScrPad lists its members)"},
        {{"ZovaJScript.ZoJScript", "jscFor", "1"},
         "error 450 \"Wrong number of arguments or invalid property assignment\": jscFor of "
         "ZovaJScript.ZoJScript takes 0 arguments, not 1: jscFor() (zova members "
         "ZovaJScript.ZoJScript lists its members)"},
        {{"ZovaLinkmoorBuilder.ZoUrlBdr", "CreateExternalLink", "true"},
         "error 449 \"Argument not optional\": CreateExternalLink of ZovaLinkmoorBuilder.ZoUrlBdr "
         "takes at least 2 arguments, not 1: CreateExternalLink(CanSelectFile As Boolean, "
         "AllowText As Boolean, [DefaultUrl As Variant], [DefaultText As Variant]) (zova members "
         "ZovaLinkmoorBuilder.ZoUrlBdr lists its members)"},
        {{"ZovaLinkmoorBuilder.ZoUrlBdr", "CreateExternalLink", "true", "true", "1", "2", "3"},
         "error 450 \"Wrong number of arguments or invalid property assignment\": "
         "CreateExternalLink of ZovaLinkmoorBuilder.ZoUrlBdr takes at most 4 arguments, not 5: "
         "CreateExternalLink("},
    };
    auto doc = write("a.js", "x");
    for (const auto& r : rows) {
        std::vector<std::string> args{"--tty", "--doc", doc.string()};
        args.insert(args.end(), r.call.begin(), r.call.end());
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(callOnFile(args, in, out, err), callFailed);
        // Each row holds only the start of the message, so the last one need not spell out the
        // whole signature.
        EXPECT_TRUE(err.str().starts_with("zova call: " + r.said)) << err.str();
    }
}

// 1e10 is read as 10000000000, which is beyond 2147483647, the largest 32-bit signed value.
// Negative positions and lengths are refused the same way, and after each refusal the
// frmJscFontColor> prompt asks for the next action.
TEST_F(TerminalForm, ANumberOutOfRangeOrNegativeIsAMistakeAndTheNextLineIsAnActionAgain) {
    const std::string screen = screenOf({"ZovaJScript.ZoJScript", "jscStringFontColor"},
                                        "pick CColor 1e10\n"
                                        "tab TabStrip1 99999999999\n"
                                        "select CVariable 0 9999999999\n"
                                        "select CVariable -1 -5\n"
                                        "select CVariable 0 -5\n"
                                        "print CColor.ListIndex\n"
                                        "cancel\n",
                                        callUnchanged);
    // The ListIndex of -1 shows that the refused pick left the combo box with no choice made.
    expectShown(
        screen,
        {
            "frmJscFontColor> error 5 \"pick takes a whole number from 0 to 2147483647, "
            "not 10000000000\"\n",
            "error 5 \"tab takes a whole number from 0 to 2147483647, not 99999999999\"\n",
            "error 5 \"select takes a whole number from 0 to 2147483647, not 9999999999\"\n",
            // Nor a negative position or length.
            "frmJscFontColor> error 5 \"select takes a whole number from 0 to 2147483647, not "
            "-1\"\n",
            "frmJscFontColor> error 5 \"select takes a whole number from 0 to 2147483647, not "
            "-5\"\n",
            "frmJscFontColor> frmJscFontColor.CColor.ListIndex = -1\n",
        });
    // No refusal may surface as a Run-time error from the form.
    EXPECT_EQ(screen.find("Run-time error"), std::string::npos) << screen;
    // A spin button's value, past either end of its range or none at all.
    const std::string spin = screenOf({"ZovaJScript.ZoJScript", "jscCommentMultiple"},
                                      "set UpDown1 1e10\n"
                                      "set UpDown1 1\n"
                                      "set UpDown1 15001\n"
                                      "set UpDown1 \"abc\"\n"
                                      "set UpDown1 15000\n"
                                      "print UpDown1.Value\n"
                                      "cancel\n",
                                      callUnchanged);
    // The spin button's range is 2 to 15000 inclusive: 1 and 15001 are refused, a text is refused
    // and named, and 15000 is kept as the value printed.
    expectShown(spin, {
                          "error 5 \"UpDown1 takes a whole number from 2 to 15000, not "
                          "10000000000\"\n",
                          "error 5 \"UpDown1 takes a whole number from 2 to 15000, not 1\"\n",
                          "error 5 \"UpDown1 takes a whole number from 2 to 15000, not 15001\"\n",
                          "error 5 \"UpDown1 takes a whole number from 2 to 15000, not abc\"\n",
                          "frmJscComment.UpDown1.Value = 15000\n",
                      });
    EXPECT_EQ(spin.find("Run-time error"), std::string::npos) << spin;
}

// CCommand is listed with a read-only mark and refuses typing, so it keeps its empty text, while
// CArgList beside it takes -l.
TEST_F(TerminalForm, AReadOnlyBoxIsMarkedAndTakesNoTyping) {
    expectShown(screenOf({"ZovaSsi.ZoSsi", "SsiExec"},
                         "type CCommand \"ls\"\n"
                         "type CArgList \"-l\"\n"
                         "print CCommand.Text\n"
                         "print CArgList.Text\n"
                         "cancel\n",
                         callUnchanged),
                {
                    "   CCommand (TextBox) Text=\"\" [read-only]\n",
                    "   CArgList (TextBox) Text=\"\"\n",
                    "error: CCommand is read-only: the form fills it, typing does not\n",
                    "frmSsiExec.CCommand.Text = \"\"\n",
                    "frmSsiExec.CArgList.Text = \"-l\"\n",
                });
}

// Each row types one line the form cannot take, and the message names the form or control and what
// to type instead: an array's indexed names, a property to print, or a doubled quote in place of a
// backslash escape.
TEST_F(TerminalForm, AnAnswerThatCannotBeTakenSaysWhatToTypeInstead) {
    const struct {
        std::vector<std::string> call;
        std::string lines;
        std::string said;
    } rows[] = {
        {{"ZovaScript.ZoScrPad", "CreateScript"},
         "option CRunAt\n",
         "error 5 \"frmTagScript has no control CRunAt: CRunAt is an array, write one of "
         "CRunAt(0), CRunAt(1)\"\n"},
        {{"ZovaJScript.ZoJScript", "jscFor"},
         "print CIniExp\n",
         "error 5 \"CIniExp is a control: print one of its properties, as print CIniExp.Text\"\n"},
        {{"ZovaJScript.ZoJScript", "jscFor"}, "print cmdOk\n", "as print cmdOk.Value\"\n"},
        {{"ZovaJScript.ZoJScript", "jscFor"},
         "type CIniExp \"say \\\"hi\\\"\"\n",
         "error: unbalanced quote in \"say \\\"hi\\\"\": a quote inside a text is written twice "
         "(\"\"), not \\\"\n"},
        {{"ZovaJScript.ZoJScript", "jscFor"},
         "type CIniExp \"\\\"\"\n",
         "a quote inside a text is written twice"},
    };
    // Each row gets its own document through screenOf, and cancel is appended so the form closes
    // unchanged.
    for (const auto& r : rows)
        expectShown(screenOf(r.call, r.lines + "cancel\n", callUnchanged), {r.said});
}

TEST_F(TerminalForm, AHalfCharacterIsRefusedAndAPairIsWrittenWhole) {
    // A UTF-16 file would take half a character as it stands.
    auto doc = write("u.js", std::string("\xFF\xFEx\0\n\0", 6));
    // The first three lines each hold a lone surrogate and are refused. The fourth holds a high
    // then a low surrogate and is taken; then the value is filled in and OK writes the document.
    std::istringstream in("type CName \"a\\uD800\"\n"
                          "type CName \"\\uDC00a\"\n"
                          "type CName \"\\uDE00\\uD83D\"\n"
                          "type CName \"a\\uD83D\\uDE00\"\n"
                          "type CValue \"1\"\n"
                          "click cmdOk\n");
    std::ostringstream out, err;
    EXPECT_EQ(callOnFile({"--tty", "ZovaJScript.ZoJScript", "jscVar", "--doc", doc.string()}, in,
                         out, err),
              callWritten);
    const std::string screen = out.str();
    for (const char* half : {"\\uD800", "\\uDC00", "\\uDE00"})
        EXPECT_NE(screen.find(std::string("error: ") + half +
                              " is half a character: write a character beyond U+FFFF as it is, "
                              "or as its two halves (\\uD83D\\uDE00)\n"),
                  std::string::npos)
            << half << "\n"
            << screen;
    // The written document is the byte order mark, the inserted var a, the pair as four
    // little-endian bytes, " = 1", then the original x and newline: 2 + 10 + 4 + 8 + 4 = 28 bytes.
    EXPECT_EQ(contents(doc), std::string("\xFF\xFEv\0a\0r\0 \0a\0\x3D\xD8\x00\xDE \0=\0 \0"
                                         "1\0x\0\n\0",
                                         28));
}

TEST_F(TerminalForm, AFilePickerShowsItsFilesDescriptions) {
    // click cmdSelect opens the file picker, the empty line cancels it, and cancel then closes the
    // form.
    std::istringstream in("click cmdSelect\n\ncancel\n");
    std::ostringstream out, err;
    auto doc = write("a.htm", "x");
    EXPECT_EQ(callOnFile({"ZovaLinkmoorBuilder.ZoUrlBdr", "CreateExternalLink", "true", "true",
                          "--doc", doc.string(), "--init-dir", dir.string()},
                         in, out, err),
              callUnchanged);
    EXPECT_NE(out.str().find("[Open] Open a file\n   files: All files (*.*)\n   in "),
              std::string::npos)
        << out.str();
    // Each of several by its description.
    std::istringstream none("");
    std::ostringstream shown;
    // With no input, the picker prints only its header and prompt before the end of the input
    // stops it.
    TerminalPresenter terminal(none, shown);
    // The filter alternates descriptions and patterns separated by |; only the descriptions are
    // listed, joined by "; ".
    terminal.pickFile({.title = u"Pick", .filter = u"Scripts (*.js)|*.js;*.vbs|All files|*.*"});
    EXPECT_EQ(shown.str(), "[Open] Pick\n   files: Scripts (*.js); All files\nfile: (an empty line "
                           "cancels) \n");
}

// W: is mapped onto the working folder, so a file system path relative to it becomes a W: path
// too.
TEST(TerminalPresenter, APickedPathIsAFullDrivePath) {
    const std::filesystem::path here = std::filesystem::current_path();
    win32::mapDrive(u'W', here);
    const std::pair<const char*, const char16_t*> rows[] = {
        {"W:\\site\\a.htm", u"W:\\site\\a.htm"}, // a drive path as it stands
        {"W:site\\a.htm", u"W:\\site\\a.htm"},   // one on a drive's current folder
        {"site/a.htm", u"W:\\site\\a.htm"},      // a path of the file system
    };
    for (const auto& [typed, expected] : rows) {
        std::istringstream in(std::string(typed) + "\n");
        std::ostringstream out;
        TerminalPresenter terminal(in, out);
        EXPECT_EQ(terminal.pickFile({}), std::optional<String>(expected)) << typed;
    }
    // Q: is not mapped, so the folder picker says so; the empty line then cancels and nothing is
    // returned.
    std::istringstream in("Q:\\x\n\n");
    std::ostringstream out;
    TerminalPresenter terminal(in, out);
    EXPECT_EQ(terminal.pickFolder(u"", u"", 2), std::nullopt);
    EXPECT_NE(out.str().find("No mapped drive holds Q:\\x; the mapped drives are "),
              std::string::npos)
        << out.str();
    // The checks above are EXPECTs, so this reset is always reached and later tests see no W:
    // mapping.
    win32::resetDriveMap();
}

} // namespace
} // namespace zova::host
