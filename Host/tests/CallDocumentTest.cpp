// `zova call` gives the file back as it came: its encoding, byte-order mark, line ends,
// mode and links; the backup is never the document; the exit status says what happened.
#include "Host/CallVerb.h"
#include "Host/DocumentFile.h"
#include "TempFolder.h"

#include "Platform/Files/tests/AsUnprivileged.h"
#include "tests/ScopedVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <utility>

namespace zova::host {
namespace {

namespace fs = std::filesystem;

TEST(DocumentFormat, IsReadFromTheBytes) {
    using E = DocumentEncoding;
    struct Row {
        std::string bytes;
        E encoding;
        LineEnd lineEnd;
    } rows[] = {
        {"", E::Utf8, LineEnd::Lf},
        {"a\nb\r\n", E::Utf8, LineEnd::Lf},
        {"a\r\nb\n", E::Utf8, LineEnd::CrLf},
        {"a\rb", E::Utf8, LineEnd::Cr},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         E::Utf8WithBom, LineEnd::CrLf},
        {"\xF0\x9F\x98\x80 \xE2\x82\xAC", E::Utf8, LineEnd::Lf},
        {"caf\xE9", E::CodePage, LineEnd::Lf},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         E::CodePage, LineEnd::Lf},                     // a mark, then Latin-1
        {"\xC0\xAF", E::CodePage, LineEnd::Lf},         // overlong
        {"\xED\xA0\x80", E::CodePage, LineEnd::Lf},     // a surrogate
        {"\xF4\x90\x80\x80", E::CodePage, LineEnd::Lf}, // past U+10FFFF
        {"ab\xE2\x82", E::CodePage, LineEnd::Lf},       // cut short
        {std::string("\xFF\xFE"
                     "a\0\r\0\n\0",
                     8),
         E::Utf16Le, LineEnd::CrLf},
        {std::string("\xFE\xFF"
                     "\0a\0\r\xD8\x3D",
                     8),
         E::Utf16Be, LineEnd::Cr},
        {std::string("\xFF\xFE"
                     "\x0A\x0D",
                     4),
         E::Utf16Le, LineEnd::Lf}, // U+0D0A: no line end
    };
    for (const auto& r : rows) {
        DocumentFormat f = formatOf(r.bytes);
        EXPECT_EQ(f.encoding, r.encoding) << r.bytes;
        EXPECT_EQ(f.lineEnd, r.lineEnd) << r.bytes;
        // What is read is written back byte for byte.
        EXPECT_EQ(encodeDocument(decodeDocument(r.bytes, f), f), r.bytes) << r.bytes;
    }
    EXPECT_EQ(decodeDocument("caf\xE9\x80", formatOf("caf\xE9\x80")), u"caf\u00E9\u20AC");
    EXPECT_EQ(utf16LengthOfUtf8("a\xC3\xA9\xF0\x9F\x98\x80"), 4u);
}

// A document is converted in bulk, runs of ASCII several bytes at a time and in blocks:
// what stands at an edge of either reads, and is written back, as anywhere else.
TEST(DocumentFormat, ALongDocumentReadsTheSameAtEveryEdgeOfARun) {
    using E = DocumentEncoding;
    struct Row {
        const char* what;
        std::string middle; // put at each offset of a long ASCII run
        E encoding;
        String text;
    } rows[] = {
        {"UTF-8", "\xC3\xA9\r\n", E::Utf8, u"\u00E9\r\n"},
        {"a pair", "\xF0\x9F\x98\x80", E::Utf8, u"\U0001F600"},
        {"the code page", "\xE9t\x80\x81\r\n", E::CodePage, u"\u00E9t\u20AC\u0081\r\n"},
        // Not UTF-8, as before: the file is taken in the code page.
        {"a lone follower", "\x80", E::CodePage, u"\u20AC"},
        {"cut short", "\xE2\x82", E::CodePage, u"\u00E2\u201A"},
        {"overlong", "\xC0\xAF", E::CodePage, u"\u00C0\u00AF"},
    };
    for (const auto& r : rows) {
        for (const size_t at : {0, 7, 8, 9, 4095, 4096, 4097}) {
            SCOPED_TRACE(::testing::Message() << r.what << " at " << at);
            const std::string bytes = std::string(at, 'a') + r.middle + "z";
            const DocumentFormat f = formatOf(bytes);
            EXPECT_EQ(f.encoding, r.encoding);
            EXPECT_EQ(f.lineEnd,
                      r.middle.find('\n') != std::string::npos ? LineEnd::CrLf : LineEnd::Lf);
            const String text = decodeDocument(bytes, f);
            EXPECT_EQ(text, String(at, u'a') + r.text + u"z");
            EXPECT_EQ(encodeDocument(text, f), bytes);
        }
    }
    // A cut-short character at the very end of a long run is no UTF-8 either.
    EXPECT_EQ(formatOf(std::string(4096, 'a') + "\xC3").encoding, E::CodePage);
    // UTF-16 of either order, its first line end after a long line, and a file of its mark
    // alone.
    for (const bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : String(5000, u'a') + u"\u00E9\r\n")
            bytes += little ? std::string{char(unit & 0xFF), char(unit >> 8)}
                            : std::string{char(unit >> 8), char(unit & 0xFF)};
        const DocumentFormat f = formatOf(bytes);
        EXPECT_EQ(f.encoding, little ? E::Utf16Le : E::Utf16Be);
        EXPECT_EQ(f.lineEnd, LineEnd::CrLf);
        EXPECT_EQ(decodeDocument(bytes, f), String(5000, u'a') + u"\u00E9\r\n");
        EXPECT_EQ(encodeDocument(decodeDocument(bytes, f), f), bytes);
        const std::string mark = bytes.substr(0, 2);
        EXPECT_EQ(decodeDocument(mark, formatOf(mark)), u"");
        EXPECT_EQ(encodeDocument(u"", formatOf(mark)), mark);
    }
    // An empty file, and one of a byte-order mark alone.
    EXPECT_EQ(encodeDocument(decodeDocument("", formatOf("")), formatOf("")), "");
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(formatOf(bom).encoding, E::Utf8WithBom);
    EXPECT_EQ(encodeDocument(decodeDocument(bom, formatOf(bom)), formatOf(bom)), bom);
    // A character the code page lacks is written '?', one for a pair.
    EXPECT_EQ(encodeDocument(String(4095, u'a') + u"\U0001F600\u4E2D", {E::CodePage}),
              std::string(4095, 'a') + "??");
}

// Documents of many megabytes, whose blocks have their pages made ready beside the filling
// (and the room a shorter text leaves given back), read and write back byte for byte.
TEST(DocumentFormat, ALargeDocumentReadsAndWritesTheSameInEveryEncoding) {
    using E = DocumentEncoding;
    constexpr size_t lines = 200000; // about 9 to 20 MiB
    struct Row {
        const char* what;
        std::string prefix, line;
        E encoding;
    } rows[] = {
        {"ASCII", "", "<p>plain text of a page</p>\n", E::Utf8},
        {"UTF-8 shorter as text", "", "\xE4\xB8\xAD\xE6\x96\x87\xC3\xA9\xF0\x9F\x98\x80\r\n",
         E::Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF", "caf\xC3\xA9 cr\xC3\xA8me\n", E::Utf8WithBom},
        {"the code page", "", "caf\xE9 cr\xE8me \x80\r\n", E::CodePage},
        {"UTF-16, little end first", "\xFF\xFE", std::string("a\0\xE9\0\n\0", 6), E::Utf16Le},
        {"UTF-16, big end first", "\xFE\xFF", std::string("\0a\0\xE9\0\n", 6), E::Utf16Be},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::string bytes = r.prefix;
        bytes.reserve(r.prefix.size() + lines * r.line.size());
        for (size_t i = 0; i < lines; ++i)
            bytes += r.line;
        const DocumentFormat f = formatOf(bytes);
        EXPECT_EQ(f.encoding, r.encoding);
        const String text = decodeDocument(bytes, f);
        const String line = decodeDocument(r.prefix + r.line, f);
        ASSERT_EQ(text.size(), lines * line.size());
        EXPECT_EQ(text.substr(text.size() - line.size()), line);
        EXPECT_TRUE(encodeDocument(text, f) == bytes);
    }
}

TEST(DocumentFormat, InsertedLineEndsFollowTheFile) {
    struct Row {
        std::string bytes;
        size_t begin, end;
        LineEnd lineEnd;
        std::string expected;
    } rows[] = {
        {"a\nX\r\nY\r\nb\r\n", 2, 9, LineEnd::Lf, "a\nX\nY\nb\r\n"},
        {"a\r\nX\nY\rb", 3, 8, LineEnd::CrLf, "a\r\nX\r\nY\r\nb"},
        {"a\rX\r\nY\nb", 2, 8, LineEnd::Cr, "a\rX\rY\rb"},
        // A CR LF pair cut by the range is one line end.
        {"a\r\nb", 2, 4, LineEnd::Lf, "a\nb"},
        {"aX\r\nb", 1, 3, LineEnd::Lf, "aX\nb"},
        {"abc", 1, 1, LineEnd::CrLf, "abc"},
    };
    for (auto& r : rows) {
        std::string bytes = r.bytes;
        matchLineEnds(bytes, r.begin, r.end, r.lineEnd);
        EXPECT_EQ(bytes, r.expected) << r.bytes;
    }
}

TEST(DocumentFormat, TheBackupIsNeverTheDocument) {
    EXPECT_EQ(backupPathOf("site/page.html"), "site/page.bak");
    EXPECT_EQ(backupPathOf("notes.bak"), "notes.bak.bak");
    EXPECT_EQ(backupPathOf("README"), "README.bak");
    EXPECT_EQ(backupPathOf(".profile"), ".profile.bak");
}

class CallOnFile : public TempFolderTest {
protected:
    // Runs `zova call` with the person's lines; returns the exit status.
    int call(std::vector<std::string> args, const std::string& lines = "") {
        std::istringstream in(lines);
        std::ostringstream out, err;
        int status = callOnFile(args, in, out, err);
        transcript = out.str();
        messages = err.str();
        return status;
    }
    std::string transcript, messages;
};

const std::string jsc = "ZovaJScript.ZoJScript";
const std::string forLoop = "type CIniExp \"i = 0\"\ntype CCondition \"i < 3\"\n"
                            "type CUptExp \"i++\"\nclick cmdOk\n";

TEST_F(CallOnFile, ALatinOneFileStaysInTheCodePage) {
    // The person types beyond ASCII, which a terminal in a UTF-8 locale gives.
    zova::testing::ScopedVariable locale("LC_ALL");
    locale.set("C.UTF-8");
    const std::string page = "caf\xE9 <b>\xE0 \x80 \x81</b>\r\n";
    fs::path doc = write("page.html", page);
    ASSERT_EQ(call({jsc, "jscReturn", "--doc", doc.string(), "--sel", "9"},
                   "type CReturn \"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE2\x98\x83\"\nclick cmdOk\n"),
              callWritten)
        << messages;
    // The typed text in the code page, a character it lacks as '?', every other byte kept.
    EXPECT_EQ(contents(doc), "caf\xE9 <b>\xE0return \xE9t\xE9 \x80 ? \x80 \x81</b>\r\n");
    EXPECT_EQ(contents(dir / "page.bak"), page);
}

TEST_F(CallOnFile, AFileWithAByteOrderMarkKeepsIt) {
    const std::string text = "\xEF\xBB\xBF"
                             "\xC3\xA9\r\nvar a;\r\n";
    fs::path doc = write("a.js", text);
    // The selection counts characters after the mark.
    ASSERT_EQ(call({jsc, "jscFor", "--doc", doc.string(), "--sel", "3"}, forLoop), callWritten)
        << messages;
    EXPECT_EQ(contents(doc), "\xEF\xBB\xBF"
                             "\xC3\xA9\r\nfor (i = 0 ; i < 3 ; i++) {\r\n"
                             "Insert statements here\r\n}var a;\r\n");
}

// The bytes of ASCII text in UTF-16 of either order, its mark first.
std::string utf16(std::string_view text, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : text) {
        out += little ? c : '\0';
        out += little ? '\0' : c;
    }
    return out;
}

TEST_F(CallOnFile, AUtf16FileStaysUtf16InItsByteOrder) {
    for (bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        // A character beyond the 8-bit code page (U+263A) must come back whole too.
        std::string text = utf16("ab\r\nvar a;\r\n", little);
        text += little ? std::string("\x3A\x26", 2) : std::string("\x26\x3A", 2);
        fs::path doc = write(little ? "le.js" : "be.js", text);
        ASSERT_EQ(call({jsc, "jscFor", "--doc", doc.string(), "--sel", "4"}, forLoop), callWritten)
            << messages;
        std::string expected = utf16(
            "ab\r\nfor (i = 0 ; i < 3 ; i++) {\r\nInsert statements here\r\n}var a;\r\n", little);
        expected += text.substr(text.size() - 2);
        EXPECT_EQ(contents(doc), expected);
        EXPECT_EQ(contents(dir / (little ? "le.bak" : "be.bak")), text);
    }
}

TEST_F(CallOnFile, LineEndsAndUtf8AreKept) {
    const std::string text = "\xE2\x82\xAC\nx\r\n";
    fs::path doc = write("mixed.js", text);
    ASSERT_EQ(call({jsc, "jscFor", "--doc", doc.string(), "--sel", "2"}, forLoop), callWritten)
        << messages;
    // The file's first line end is LF: the loop's take it; the CR LF already there stays.
    EXPECT_EQ(contents(doc),
              "\xE2\x82\xAC\nfor (i = 0 ; i < 3 ; i++) {\nInsert statements here\n}x\r\n");
}

TEST_F(CallOnFile, ADotBakDocumentHasABackupOfItsOwn) {
    fs::path doc = write("notes.bak", "x");
    ASSERT_EQ(call({jsc, "jscThis", "--doc", doc.string(), "--sel", "1"}), callWritten) << messages;
    EXPECT_EQ(contents(doc), "xthis");
    EXPECT_EQ(contents(dir / "notes.bak.bak"), "x");
    EXPECT_NE(messages.find("notes.bak.bak"), std::string::npos) << messages;
}

TEST_F(CallOnFile, ASymbolicLinkIsWrittenThroughAndTheModeKept) {
    fs::create_directory(dir / "site");
    fs::path real = write("site/page.js", "a");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("site/page.js", dir / "link.js");
    ASSERT_EQ(call({jsc, "jscThis", "--doc", (dir / "link.js").string(), "--sel", "1"}),
              callWritten)
        << messages;
    EXPECT_TRUE(fs::is_symlink(dir / "link.js"));
    EXPECT_EQ(contents(real), "athis");
    EXPECT_EQ(contents(dir / "site/page.bak"), "a");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(CallOnFile, NothingWrittenIsSaidByTheExitStatus) {
    fs::path doc = write("a.js", "a\n");
    EXPECT_EQ(call({jsc, "jscFor", "--doc", doc.string()}, "cancel\n"), callUnchanged);
    EXPECT_EQ(contents(doc), "a\n");
    EXPECT_FALSE(fs::exists(dir / "a.bak"));
    EXPECT_NE(messages.find("unchanged"), std::string::npos) << messages;
}

TEST_F(CallOnFile, ADocumentThatCannotBeEditedIsAnErrorBeforeAnyDialog) {
    fs::create_directory(dir / "folder");
    EXPECT_EQ(call({jsc, "jscFor", "--doc", (dir / "folder").string()}), callFailed);
    EXPECT_NE(messages.find("is a folder"), std::string::npos) << messages;
    EXPECT_EQ(call({jsc, "jscFor", "--doc", (dir / "none.js").string()}), callFailed);
    EXPECT_NE(messages.find("No such file"), std::string::npos) << messages;
    EXPECT_EQ(transcript, "");
    EXPECT_EQ(call({jsc, "jscFor"}), callBadUsage);
}

TEST_F(CallOnFile, AFileThatCannotBeReplacedIsRefusedBeforeAnyDialog) {
    fs::create_directory(dir / "locked");
    fs::path readOnly = write("page.js", "a");
    fs::path inLockedFolder = write("locked/page.js", "b");
    zova::testing::handToUnprivileged(dir);
    ::chmod(readOnly.c_str(), 0444);
    ::chmod((dir / "locked").c_str(), 0555);
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscFor", "--doc", readOnly.string()}) == callFailed &&
               messages.find("page.js: cannot be written: Permission denied") !=
                   std::string::npos &&
               call({jsc, "jscFor", "--doc", inLockedFolder.string()}) == callFailed &&
               messages.find("cannot be replaced: its folder") != std::string::npos &&
               transcript.empty();
    }));
    ::chmod((dir / "locked").c_str(), 0755);
    EXPECT_EQ(contents(readOnly), "a");
    EXPECT_EQ(contents(inLockedFolder), "b");
}

TEST_F(CallOnFile, ABackupNameTooLongForTheFolderIsRefusedBeforeAnyDialog) {
    // 255 bytes, the most a name may have: "x.js" would give a backup of 256.
    const fs::path page = write(std::string(252, 'n') + ".js", "x;");
    EXPECT_EQ(call({jsc, "jscFor", "--doc", page.string()}, forLoop), callFailed);
    EXPECT_EQ(transcript, "");
    EXPECT_NE(messages.find("would have a name longer than its folder takes (File name too long)"),
              std::string::npos)
        << messages;
    EXPECT_EQ(contents(page), "x;");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(CallOnFile, AnEditorsCaretLandsTheInsertionAtTheCaret) {
    using namespace std::string_literals;
    // Multi-byte characters before the caret: the line counts characters, the offset bytes.
    struct Row {
        std::string bytes;
        std::vector<std::string> caret;
        std::string expected;
    } rows[] = {
        {"caf\xC3\xA9\r\n\xC3\xA9t\xC3\xA9\r\n",
         {"--line", "2", "--column", "3"},
         "caf\xC3\xA9\r\n\xC3\xA9tthis\xC3\xA9\r\n"},
        {"a\rb\xF0\x9F\x98\x80"
         "c",
         {"--line=2", "--column=3"},
         "a\rb\xF0\x9F\x98\x80thisc"},
        {"\xC3\xA9\n", {"--line", "2", "--column", "1"}, "\xC3\xA9\nthis"},
        {"\xC3\xA9\n", {"--line", "1", "--column", "2"}, "\xC3\xA9this\n"},
        {"caf\xC3\xA9!", {"--byte-offset", "5"}, "caf\xC3\xA9this!"},
        {"\xEF\xBB\xBF\xC3\xA9!", {"--byte-offset", "5"}, "\xEF\xBB\xBF\xC3\xA9this!"},
        {"\xEF\xBB\xBF\xC3\xA9!", {"--byte-offset", "0"}, "\xEF\xBB\xBFthis\xC3\xA9!"},
        {"caf\xE9!", {"--byte-offset", "4"}, "caf\xE9this!"}, // in the code page
        // UTF-16 with its mark: two bytes a unit.
        {"\xFF\xFE"
         "a\0\xE9\0!\0"s,
         {"--byte-offset", "6"},
         "\xFF\xFE"
         "a\0\xE9\0t\0h\0i\0s\0!\0"s},
        {"\xFF\xFE"
         "a\0\xE9\0!\0"s,
         {"--line", "1", "--column", "3"},
         "\xFF\xFE"
         "a\0\xE9\0t\0h\0i\0s\0!\0"s},
    };
    for (const auto& r : rows) {
        fs::path doc = write("page.js", r.bytes);
        std::vector<std::string> args{jsc, "jscThis", "--doc", doc.string()};
        args.insert(args.end(), r.caret.begin(), r.caret.end());
        EXPECT_EQ(call(args), callWritten) << messages;
        EXPECT_EQ(contents(doc), r.expected) << r.caret[0];
    }
}

TEST_F(CallOnFile, ACaretOutsideTheDocumentOrInsideACharacterIsAWrongCommandLine) {
    // Units: a, CR, LF, the two halves of U+1F600, b; bytes: a, CR, LF, four, b.
    const std::string text = "a\r\n\xF0\x9F\x98\x80"
                             "b";
    fs::path doc = write("page.js", text);
    struct Row {
        std::vector<std::string> caret;
        std::string why;
    } rows[] = {
        {{"--sel", "7"}, "--sel 7 is past the end of the document (it has 6 UTF-16 units)"},
        {{"--sel", "3:5"}, "the selection's end 8 is past the end of the document"},
        {{"--sel", "4"}, "--sel 4 falls inside a character"},
        {{"--sel", "0:4"}, "the selection's end 4 falls inside a character"},
        {{"--sel", "2"}, "--sel 2 falls between the CR and the LF of a line end"},
        {{"--sel", "0:2"}, "the selection's end 2 falls between the CR and the LF of a line end"},
        {{"--line", "3", "--column", "1"},
         "line 3 is past the end of the document (it has 2 lines)"},
        {{"--line", "2", "--column", "4"},
         "column 4 is past the end of line 2 (it has 2 characters)"},
        {{"--line", "0", "--column", "1"}, "--line L and --column C go together"},
        {{"--byte-offset", "9"}, "byte offset 9 is past the end of the document (it has 8 bytes)"},
        {{"--byte-offset", "5"}, "byte offset 5 falls inside a character"},
        {{"--byte-offset", "2"}, "byte offset 2 falls between the CR and the LF of a line end"},
        {{"--init-dir", (dir / "none").string()}, "is no folder on a mapped drive"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> args{jsc, "jscThis", "--doc", doc.string()};
        args.insert(args.end(), r.caret.begin(), r.caret.end());
        EXPECT_EQ(call(args), callBadUsage) << r.why;
        EXPECT_NE(messages.find(r.why), std::string::npos) << messages;
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
        EXPECT_EQ(transcript, "");
    }
    EXPECT_EQ(contents(doc), text);
    // In UTF-16, the units are the file's own: the caret between a pair's halves is refused.
    using namespace std::string_literals;
    fs::path wide = write("wide.js", "\xFF\xFE"
                                     "a\0\x3D\xD8\x00\xDE"
                                     "b\0"s);
    for (const std::vector<std::string>& caret :
         {std::vector<std::string>{"--sel", "2"}, {"--byte-offset", "6"}}) {
        std::vector<std::string> args{jsc, "jscThis", "--doc", wide.string()};
        args.insert(args.end(), caret.begin(), caret.end());
        EXPECT_EQ(call(args), callBadUsage) << caret[0];
        EXPECT_NE(messages.find("falls inside a character"), std::string::npos) << messages;
    }
}

TEST_F(CallOnFile, AnEncodingThatCannotBeKeptIsRefusedBeforeAnyDialog) {
    using namespace std::string_literals;
    struct Row {
        std::string bytes;
        std::string why;
    } rows[] = {
        {"\xFF\xFE"
         "a\0b"s,
         "has a UTF-16 byte-order mark (FF FE) but an odd number of bytes (5)"},
        {"\xFE\xFF\0a\0"s, "has a UTF-16 byte-order mark (FE FF) but an odd number of bytes (5)"},
        {"\xFF\xFE\0\0a\0\0\0"s, "is UTF-32 (its byte-order mark is FF FE 00 00)"},
        {"\0\0\xFE\xFF\0\0\0a"s, "is UTF-32 (its byte-order mark is 00 00 FE FF)"},
    };
    for (const auto& r : rows) {
        fs::path doc = write("page.js", r.bytes);
        EXPECT_EQ(call({jsc, "jscFor", "--doc", doc.string()}, forLoop), callFailed) << r.why;
        EXPECT_EQ(messages, "zova call: " + doc.string() + ": " + r.why +
                                (r.why.starts_with("is") ? ", which cannot be edited\n"
                                                         : ", so it cannot be written back as it "
                                                           "came\n"));
        EXPECT_EQ(transcript, "");
        EXPECT_EQ(contents(doc), r.bytes);
        EXPECT_FALSE(fs::exists(dir / "page.bak"));
    }
}

TEST_F(CallOnFile, AFilePickerStartsInTheDocumentsFolderOrTheOneNamed) {
    fs::path doc = write("page.shtml", "x\n");
    write("other.inc", "");
    fs::create_directory(dir / "parts");
    write("parts/head.inc", "");
    const std::string folder = "Z:" + dir.string();
    struct Row {
        std::vector<std::string> options;
        std::string listed;
        std::string picked;
    } rows[] = {
        {{}, "   in " + folder + ":  other.inc  page.shtml  parts/\n", "other.inc"},
        {{"--init-dir", (dir / "parts").string()},
         "   in " + folder + "/parts:  head.inc\n",
         "head.inc"},
    };
    for (auto& r : rows) {
        std::replace(r.listed.begin(), r.listed.end(), '/', '\\');
        r.listed.back() = '\n';
        if (r.listed.ends_with("\\\n"))
            r.listed.replace(r.listed.size() - 2, 1, "/");
        std::vector<std::string> args{"ZovaLinkmoorBuilder.ZoUrlBdr",
                                      "CreateExternalLink",
                                      "true",
                                      "false",
                                      "--doc",
                                      doc.string()};
        args.insert(args.end(), r.options.begin(), r.options.end());
        ASSERT_EQ(call(args, "click cmdSelect\n" + r.picked + "\nclick cmdAnchor\n"), callUnchanged)
            << messages << transcript;
        EXPECT_NE(transcript.find(r.listed), std::string::npos) << r.listed << transcript;
        EXPECT_NE(transcript.find("event ZoUrlBdr.NewLinkCreated(\"" + r.picked + "\", \"\")"),
                  std::string::npos)
            << transcript;
    }
}

TEST_F(CallOnFile, ALocalDocumentsLinksAreMadeOnTheLinkBuildersLocalPageRelativeToIt) {
    // The site's folder, and the document in a folder of it.
    fs::create_directories(dir / "site" / "sub");
    fs::create_directories(dir / "site" / "docs");
    write("site/sub/inc.html", "");
    const fs::path top = write("site/page.shtml", "x\n");
    const fs::path deeper = write("site/docs/page.shtml", "x\n");
    std::string site = "Z:" + (dir / "site").string();
    std::replace(site.begin(), site.end(), '/', '\\');
    // The person picks sub/inc.html on the local page of the dialog's file or URL button.
    const std::string picked = "node FolderView \"" + site +
                               "\" \"sub\"\n"
                               "pick FileView \"inc.html\"\nclick cmdAnchor\n";
    const struct {
        std::string progId, member;
        fs::path doc;
        std::vector<std::string> options;
        std::string lines;
        std::string written;
    } rows[] = {
        {"ZovaSsi.ZoSsi",
         "SsiIncludeDirect",
         top,
         {},
         "click cmdFile\n" + picked + "click cmdOk\n",
         "<!--#include file=\"sub/inc.html\"-->\nx\n"},
        // The site named as the starting folder: the link climbs from the document to it.
        {"ZovaSsi.ZoSsi",
         "SsiIncludeDirect",
         deeper,
         {"--init-dir", (dir / "site").string()},
         "click cmdFile\n" + picked + "click cmdOk\n",
         "<!--#include file=\"../sub/inc.html\"-->\nx\n"},
        {"ZovaNetNav.ZoNetNav",
         "jsfRedirect",
         top,
         {},
         "click cmdUrl\n" + picked + "click cmdInsert\n",
         "redirect(\"sub/inc.html\")x\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.member + " on " + r.doc.string());
        const std::string before = contents(r.doc);
        std::vector<std::string> args{r.progId, r.member, "--doc", r.doc.string()};
        args.insert(args.end(), r.options.begin(), r.options.end());
        ASSERT_EQ(call(args, r.lines), callWritten) << messages << transcript;
        EXPECT_NE(transcript.find("-- frmWizUrlBuilder"), std::string::npos) << transcript;
        EXPECT_EQ(contents(r.doc), r.written) << transcript;
        write(fs::relative(r.doc, dir).string(), before);
    }
}

// The status of a file, links not followed.
struct stat statusOf(const fs::path& file) {
    struct stat st {};
    ::lstat(file.c_str(), &st);
    return st;
}

// A user that is neither root nor the user the unprivileged parts of the tests run as.
constexpr uid_t anotherUser = 4242;

TEST_F(CallOnFile, ALinkOfAnotherUserInAStickyFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs links of other users";
    // A folder that everyone may write, as /tmp is; the caller's own file in a private one.
    fs::create_directories(dir / "open");
    fs::create_directories(dir / "mine");
    fs::path own = write("mine/page.js", "a");
    fs::create_symlink(own, dir / "open/planted.js");
    fs::create_symlink(own, dir / "open/own.js");
    zova::testing::handToUnprivileged(dir);
    ASSERT_EQ(::chown((dir / "open").c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod((dir / "open").c_str(), 01777), 0);
    ASSERT_EQ(::chmod((dir / "mine").c_str(), 0700), 0);
    ASSERT_EQ(::lchown((dir / "open/planted.js").c_str(), anotherUser, anotherUser), 0);
    const std::string planted = (dir / "open/planted.js").string();
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscThis", "--doc", planted}) == callFailed &&
               messages == "zova call: " + planted + ": is reached through " + planted +
                               ", a symbolic link of another user in a sticky folder that others "
                               "may write, which is not followed\n" &&
               transcript.empty();
    })) << messages;
    EXPECT_EQ(contents(own), "a");
    EXPECT_FALSE(fs::exists(dir / "mine/page.bak"));
    // The caller's own link there is followed.
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscThis", "--doc", (dir / "open/own.js").string(), "--sel", "1"}) ==
               callWritten;
    }));
    EXPECT_EQ(contents(own), "athis");
}

TEST_F(CallOnFile, ABackupLeftASecondNameOfTheDocumentBecomesAFileOfItsOwn) {
    // A backup that a failed rewrite of an earlier version left a hard link of the document
    // takes the previous text, and no longer changes with the document.
    fs::path doc = write("page.js", "a");
    fs::create_hard_link(doc, dir / "page.bak");
    ASSERT_EQ(call({jsc, "jscThis", "--doc", doc.string(), "--sel", "1"}), callWritten) << messages;
    EXPECT_NE(messages.find("the old text kept in " + (dir / "page.bak").string() + "\n"),
              std::string::npos)
        << messages;
    EXPECT_EQ(contents(doc), "athis");
    EXPECT_EQ(contents(dir / "page.bak"), "a");
    EXPECT_NE(statusOf(dir / "page.bak").st_ino, statusOf(doc).st_ino);
    EXPECT_EQ(statusOf(doc).st_nlink, 1u);
    EXPECT_FALSE(fs::exists(dir / "page.js.bak"));

    // A symbolic link to the document under the backup's name is never the backup.
    fs::path other = write("other.js", "b");
    fs::create_symlink("other.js", dir / "other.bak");
    ASSERT_EQ(call({jsc, "jscThis", "--doc", other.string(), "--sel", "1"}), callWritten)
        << messages;
    EXPECT_EQ(contents(other), "bthis");
    EXPECT_TRUE(fs::is_symlink(dir / "other.bak"));
    EXPECT_EQ(contents(dir / "other.js.bak"), "b");
}

TEST_F(CallOnFile, AHardLinkedOrForeignDocumentKeepsItsIdentity) {
    // Another name of the document sees the new text; the backup is a file of its own.
    fs::path doc = write("page.js", "a");
    fs::create_hard_link(doc, dir / "other.js");
    const ino_t inode = statusOf(doc).st_ino;
    ASSERT_EQ(call({jsc, "jscThis", "--doc", doc.string(), "--sel", "1"}), callWritten) << messages;
    EXPECT_EQ(contents(dir / "other.js"), "athis");
    EXPECT_EQ(statusOf(doc).st_ino, inode);
    EXPECT_EQ(statusOf(doc).st_nlink, 2u);
    EXPECT_EQ(contents(dir / "page.bak"), "a");
    EXPECT_NE(statusOf(dir / "page.bak").st_ino, inode);

    // A document of another user that the caller may write keeps its owner and mode.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a document of another user";
    fs::path theirs = write("theirs.js", "b");
    zova::testing::handToUnprivileged(dir);
    ASSERT_EQ(::chown(theirs.c_str(), anotherUser, anotherUser), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    const ino_t theirInode = statusOf(theirs).st_ino;
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscThis", "--doc", theirs.string(), "--sel", "1"}) == callWritten;
    }));
    EXPECT_EQ(contents(theirs), "bthis");
    EXPECT_EQ(statusOf(theirs).st_uid, anotherUser);
    EXPECT_EQ(statusOf(theirs).st_gid, anotherUser);
    EXPECT_EQ(statusOf(theirs).st_mode & 07777, 0666u);
    EXPECT_EQ(statusOf(theirs).st_ino, theirInode);
    EXPECT_EQ(contents(dir / "theirs.bak"), "b");

    // One of the caller's own group, that the caller could give a new file, keeps its
    // owner all the same.
    fs::path shared = write("shared.js", "c");
    ASSERT_EQ(::chown(shared.c_str(), anotherUser, zova::testing::kUnprivileged), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0664), 0);
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscThis", "--doc", shared.string(), "--sel", "1"}) == callWritten;
    }));
    EXPECT_EQ(contents(shared), "cthis");
    EXPECT_EQ(statusOf(shared).st_uid, anotherUser);
    EXPECT_EQ(statusOf(shared).st_gid, zova::testing::kUnprivileged);
}

TEST_F(CallOnFile, ABackupNameOfAnotherUserInAStickyFolderGivesWayAndIsSaid) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs files of other users";
    // A folder that everyone may write, as /tmp is. The caller's own page, whose backup's
    // name another user took (their call wrote the page, or they made the name first), and
    // another user's page that the caller may write, whose backup's name is that user's.
    fs::path mine = write("page.js", "a");
    fs::path theirs = write("theirs.js", "b");
    write("page.bak", "their backup");
    write("theirs.bak", "their backup");
    zova::testing::handToUnprivileged(dir);
    ASSERT_EQ(::chown(dir.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
    for (const char* name : {"page.bak", "theirs.js", "theirs.bak"})
        ASSERT_EQ(::chown((dir / name).c_str(), anotherUser, anotherUser), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    for (const auto& [doc, text] : {std::pair{mine, std::string("a")}, {theirs, "b"}}) {
        fs::path backup = doc;
        backup.replace_extension(".bak");
        for (const std::string twice : {"this", "thisthis"}) {
            EXPECT_TRUE(zova::testing::asUnprivileged([&] {
                return call({jsc, "jscThis", "--doc", doc.string(), "--sel", "1"}) == callWritten &&
                       messages == "zova call: wrote " + doc.string() + ", the old text kept in " +
                                       backup.string() + ".1 (" + backup.string() +
                                       " is another user's file, which you may not replace)\n";
            }));
            EXPECT_EQ(contents(doc), text + twice);
        }
        EXPECT_EQ(contents(backup.string() + ".1"), text + "this");
        EXPECT_EQ(contents(backup), "their backup");
    }
    EXPECT_EQ(statusOf(theirs).st_uid, anotherUser);
}

TEST_F(CallOnFile, AttributesThatCannotBeKeptAreNamed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs an attribute that only root may give";
    fs::path doc = write("page.js", "a");
    zova::testing::handToUnprivileged(dir);
    // Only a privileged process may set an attribute of the security namespace.
    if (::setxattr(doc.c_str(), "security.zova", "x", 1, 0) != 0 ||
        ::setxattr(doc.c_str(), "user.origin", "site", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes here";
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscThis", "--doc", doc.string(), "--sel", "1"}) == callWritten &&
               messages.starts_with("zova call: warning: " + doc.string() +
                                    " could not keep its extended attributes \"security.zova\"\n");
    })) << messages;
    EXPECT_EQ(contents(doc), "athis");
    char value[8];
    EXPECT_EQ(::getxattr(doc.c_str(), "user.origin", value, sizeof value), 4);

    // Written in place (it has another name), the file loses a capability to the kernel.
    fs::path tool = write("tool.js", "b");
    fs::create_hard_link(tool, dir / "other.js");
    const std::string capability = std::string("\0\0\0\x02", 4) + std::string(16, '\0');
    if (::setxattr(tool.c_str(), "security.capability", capability.data(), capability.size(), 0) !=
        0)
        GTEST_SKIP() << "no file capabilities here";
    ASSERT_EQ(call({jsc, "jscThis", "--doc", tool.string(), "--sel", "1"}), callWritten);
    EXPECT_TRUE(messages.starts_with("zova call: warning: " + tool.string() +
                                     " could not keep its extended attributes "
                                     "\"security.capability\"\n"))
        << messages;
    EXPECT_EQ(contents(dir / "other.js"), "bthis");
}

TEST_F(CallOnFile, ABackupWithoutTheAccessListLetsInNoOneItKeptOutAndIsSaid) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a document of another user";
    // Root's document, its group the caller's own, its list shutting out another user and
    // letting others read: the caller writes it in place, and its backup, the caller's copy,
    // cannot be given the list.
    fs::path doc = write("page.js", "a");
    zova::testing::handToUnprivileged(dir);
    ASSERT_EQ(::chown(doc.c_str(), 0, zova::testing::kUnprivileged), 0);
    std::string list("\x02\0\0\0", 4);
    const uint32_t entries[][3] = {
        {0x01, 6, ~0u}, {0x02, 0, anotherUser}, {0x04, 6, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    for (const auto& [tag, rights, id] : entries)
        for (const auto& [value, length] : {std::pair{tag, 2}, {rights, 2}, {id, 4}})
            for (int i = 0; i < length; ++i)
                list.push_back(static_cast<char>(value >> (8 * i)));
    if (::setxattr(doc.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "no access lists here";
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        return call({jsc, "jscThis", "--doc", doc.string(), "--sel", "1"}) == callWritten &&
               messages.starts_with("zova call: warning: the backup " +
                                    (dir / "page.bak").string() +
                                    " could not keep the access list of " + doc.string() +
                                    ", whose owner or group you cannot give it; it has mode "
                                    "0600, which lets in no one whom the list kept out\n");
    })) << messages;
    EXPECT_EQ(contents(doc), "athis");
    EXPECT_EQ(contents(dir / "page.bak"), "a");
    EXPECT_EQ(statusOf(dir / "page.bak").st_mode & 07777, 0600u);
}

// Reads the person's lines; before the first, another program changes the document.
class ChangedBeforeTheAnswer : public std::streambuf {
public:
    ChangedBeforeTheAnswer(fs::path doc, std::string lines, std::string theirs)
        : doc_(std::move(doc)), lines_(std::move(lines)), theirs_(std::move(theirs)) {}

protected:
    int_type underflow() override {
        if (gptr() == nullptr) {
            std::ofstream(doc_, std::ios::binary) << theirs_;
            setg(lines_.data(), lines_.data(), lines_.data() + lines_.size());
            return traits_type::to_int_type(*gptr());
        }
        return traits_type::eof();
    }

private:
    fs::path doc_;
    std::string lines_;
    std::string theirs_;
};

TEST_F(CallOnFile, AnotherProgramsEditDuringTheDialogIsNeverOverwritten) {
    // Longer, or of the same size: either is a change.
    for (const std::string theirs : {"a\ntheirs\n", "b\n"}) {
        fs::path doc = write("a.js", "a\n");
        ChangedBeforeTheAnswer lines(doc, forLoop, theirs);
        std::istream in(&lines);
        std::ostringstream out, err;
        EXPECT_EQ(callOnFile({jsc, "jscFor", "--doc", doc.string()}, in, out, err), callFailed);
        // Events are printed only once the document is written.
        EXPECT_EQ(out.str().find("event"), std::string::npos) << out.str();
        EXPECT_NE(err.str().find("changed on disk"), std::string::npos) << err.str();
        EXPECT_EQ(contents(doc), theirs);
    }
}

TEST_F(CallOnFile, ALongDocumentShowsInEventsByItsBeginningAndLength) {
    fs::path doc = write("long.js", std::string(500, 'x'));
    ASSERT_EQ(call({jsc, "jscThis", "--doc", doc.string(), "--sel", "0"}), callWritten);
    EXPECT_NE(transcript.find("\"" + std::string(60, 'x') + "...\" (500 characters), 0, 0)"),
              std::string::npos)
        << transcript;
}

} // namespace
} // namespace zova::host
