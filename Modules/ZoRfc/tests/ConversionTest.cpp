// The conversions of ZoRfc as conformance tables: one row per input, the exact result or
// error number.
#include "Modules/ZoRfc/CharReferences.h"
#include "Modules/ZoRfc/Colors.h"
#include "Modules/ZoRfc/MimeTypes.h"
#include "Modules/ZoRfc/UrlSchemes.h"
#include "Modules/ZoRfc/ZoRfc.h"

#include <gtest/gtest.h>

#include <string>

namespace zova::rfc {
namespace {

std::string utf8(StringView s) {
    return toUtf8(s);
}

TEST(UrlSchemes, UrlHasProtocol) {
    const struct {
        StringView url;
        bool has;
    } rows[] = {
        {u"", false},
        {u"HTTP://www.example.org", true},
        {u"Mailto:someone@example.org", true},
        {u"callto:", true},
        {u"file://localhost/C:/w/a.htm", true},
        {u"news:comp.lang", false},
        {u"see http://www.example.org", false},
        {u"htt", false},
        {u"wais:/", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(UrlHasProtocol(r.url), r.has) << utf8(r.url);
}

TEST(UrlSchemes, RemoveProtocolFromUrl) {
    const struct {
        StringView url;
        StringView result;
    } rows[] = {
        {u"HTTP://www.example.org/dir/", u"www.example.org/dir"},
        {u"file://localhost/C:/w/a.htm", u"C:/w/a.htm"},
        {u"file://C:/w/a.htm", u"C:/w/a.htm"},
        {u"http://http://x", u"http://x"},
        {u"ftp://", u""},
        {u"http:///", u""},
        {u"Mailto:a@example.org/", u"a@example.org"},
        {u"dir/", u"dir"},
        {u"/", u""},
        {u"dir//", u"dir/"},
        {u"dir/ ", u"dir/ "},
        {u"   ", u"   "},
        {u" /", u" "},
        {u"", u""},
        {u"news:x/", u"news:x"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(RemoveProtocolFromUrl(r.url), r.result) << utf8(r.url);
}

// The type comes from the text after the last dot of the last path part, ignoring case. "a.tar.gz"
// gives gzip, and in "C:\w.htm\file" the dot lies in a directory, so the octet-stream default
// applies. The same default covers absent, unknown and empty extensions and an empty name.
TEST(MimeTypes, GetMimeTypeOfFile) {
    const struct {
        StringView file;
        StringView type;
    } rows[] = {
        {u"index.HTM", u"text/html"},
        {u"a.tar", u"application/x-gtar"},
        {u"a.eps", u"application/postscript"},
        {u"a.lam", u"audio/nspaudio"},
        {u"a.png", u"image/png"},
        {u"a.wks", u"application/x-lotus123"},
        {u"a.enc", u"application/pre-encrypted"},
        {u"a.cdf", u"application/x-cdf"},
        {u"a.shtm", u"text/html"},
        {u"C:\\w\\page.tav", u"text/plain"},
        {u"template.TVP", u"text/plain"},
        {u"a.hqx", u"application/mac-binhex-40"},
        {u"a.hdf", u"application/x-dhf"},
        {u"a.texinfo", u"application/x-text"},
        {u"a.sdw", u"image/x-amidraw"},
        {u"a.323", u"text/h323"},
        {u"a.tar.gz", u"application/x-gzip"},
        {u"a.mpega", u"video/x-mpeg"},
        {u"a.wrz", u"world/x-vrml"},
        {u"a.abs", u"video/x-mpeg"},
        {u"a.ai", u"application/postscript"},
        {u"a.EXE", u"application/octet-stream"},
        {u"README", u"application/octet-stream"},
        {u"a.xyz", u"application/octet-stream"},
        {u"a.", u"application/octet-stream"},
        {u"C:\\w.htm\\file", u"application/octet-stream"},
        {u"", u"application/octet-stream"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(GetMimeTypeOfFile(r.file), r.type) << utf8(r.file);
}

// Packs red into the low byte and blue into the high byte, the layout the colour functions use.
// For example, rgbOf(238, 130, 238) = 238 + 33280 + 15597568 = 15631086, which is 0xEE82EE.
constexpr int32_t rgbOf(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// Matching ignores case but not spaces, and only names in the table count. "Cornsilk", "Grey", "
// Red" and unknown names give 0, the same as Black, while the entry spelled "Cornsik" has a value.
// The empty name gives its own non-zero value.
TEST(Colors, NamedColorToHexColor) {
    const struct {
        StringView name;
        int32_t number;
    } rows[] = {
        {u"", static_cast<int32_t>(0x80000012u)},
        {u"Aliceblue", 16775408},
        {u"Darkslategray", 5197615},
        {u"Cornsik", 14481663},
        {u"Cornsilk", 0},
        {u"Palturquoise", rgbOf(175, 238, 238)},
        {u"Violet", rgbOf(238, 130, 238)},
        {u"VIOLET", rgbOf(238, 130, 238)},
        {u"violet", rgbOf(238, 130, 238)},
        {u"Green", rgbOf(0, 128, 0)},
        {u"Gray", rgbOf(128, 128, 128)},
        {u"Maroon", rgbOf(128, 0, 0)},
        {u"Purple", rgbOf(128, 0, 128)},
        {u"Aqua", rgbOf(0, 255, 255)},
        {u"Yellowgreen", rgbOf(154, 205, 50)},
        {u"White", 16777215},
        {u"Black", 0},
        {u"Unknown", 0},
        {u" Red", 0},
        {u"Grey", 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NamedColorToHexColor(r.name), r.number) << utf8(r.name);
}

// "#RRGGBB", with or without the "#", becomes red + 256*green + 65536*blue. For example, "#80C0FF"
// = 128 + 192*256 + 255*65536 = 16760960. A wrong count of digits gives 0, while any character
// that is not a hex digit, such as a space, a sign or a letter past F, raises a type mismatch.
TEST(Colors, HtmlColorToHexColor) {
    const struct {
        StringView text;
        int32_t number; // -13: type mismatch
    } rows[] = {
        {u"#FF0000", 255},      {u"0000ff", 16711680}, {u"#80C0FF", 16760960}, {u"FF0000", 255},
        {u"#fFfFfF", 16777215}, {u"#FF00000", 0},      {u"1FF0000", 0},        {u"", 0},
        {u"#FFF", 0},           {u"Yellow", -13},      {u"#GGGGGG", -13},      {u" 12345", -13},
        {u"#12 456", -13},      {u"+1+2+3", -13},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(utf8(r.text));
        // Rows marked -13 must throw rather than return, and they are checked by the error's
        // number.
        if (r.number == -13) {
            try {
                HtmlColorToHexColor(r.text);
                ADD_FAILURE() << "no error";
            } catch (const AutomationError& e) {
                EXPECT_EQ(e.number(), err::TypeMismatch);
            }
        } else {
            EXPECT_EQ(HtmlColorToHexColor(r.text), r.number);
        }
    }
}

// The decimal text, with leading spaces allowed, is written as "#RRGGBB" from the low byte up. For
// example, 1193046 is 0x123456, so red 0x56, green 0x34 and blue 0x12 give "#563412". Values below
// 0 or above 16777215 give an empty string, and text that is not a number throws.
TEST(Colors, HexColorToHtmlColor) {
    const struct {
        StringView decimal;
        StringView text;
    } rows[] = {
        {u"0", u"#000000"},        {u"5", u"#050000"},       {u"255", u"#FF0000"},
        {u"256", u"#000100"},      {u"65280", u"#00FF00"},   {u"16711680", u"#0000FF"},
        {u"16777215", u"#FFFFFF"}, {u"16777216", u""},       {u"-1", u""},
        {u"  255", u"#FF0000"},    {u"1193046", u"#563412"}, {u"99999999999", u""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(HexColorToHtmlColor(r.decimal), r.text) << utf8(r.decimal);
    for (StringView notNumber : {u"", u"abc", u"#FF0000"})
        EXPECT_THROW(HexColorToHtmlColor(notNumber), AutomationError) << utf8(notNumber);
}

// The two colour conversions must invert each other over the 24-bit range. The loop samples every
// 997th value from 0, and the list adds the byte boundaries and both ends.
TEST(Colors, ANumberComesBackThroughItsText) {
    for (int32_t c = 0; c <= 16777215; c += 997) {
        String text = HexColorToHtmlColor(fromUtf8(std::to_string(c)));
        ASSERT_EQ(HtmlColorToHexColor(text), c) << c;
    }
    for (int32_t c : {1, 255, 256, 65535, 65536, 16777214, 16777215})
        EXPECT_EQ(HtmlColorToHexColor(HexColorToHtmlColor(fromUtf8(std::to_string(c)))), c);
}

// Only some Latin-1 codes get a named or numeric reference. Every other code shown, including
// ASCII, codes above 255 and negative codes, gives an empty string. The int16_t field keeps each
// row within the type the function takes.
TEST(CharReferences, CharCodeToHtmlChar) {
    const struct {
        int16_t code;
        StringView reference;
    } rows[] = {
        {233, u"&eacute;"}, {169, u"&copy;"},  {174, u"&#174;"},   {176, u"&#176;"},
        {255, u"&#255;"},   {254, u"&#254;"},  {162, u"&#162;"},   {170, u"&#170;"},
        {192, u"&Agrave;"}, {198, u"&AElig;"}, {199, u"&Ccedil;"}, {216, u"&Oslash;"},
        {221, u"&Yacute;"}, {252, u"&uuml;"},  {241, u"&ntilde;"}, {253, u""},
        {65, u""},          {160, u""},        {161, u""},         {168, u""},
        {175, u""},         {187, u""},        {208, u""},         {215, u""},
        {222, u""},         {223, u""},        {240, u""},         {247, u""},
        {256, u""},         {8482, u""},       {-1, u""},          {-32768, u""},
        {32767, u""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CharCodeToHtmlChar(r.code), r.reference) << r.code;
}

// Errors as a caller of the control sees them, with the error numbers.
TEST(ZoRfcErrors, ConversionFailuresReachTheCaller) {
    // The calls go through callMethod, so the dispatch table's argument conversion runs. 70000 and
    // -32769 lie outside the 16-bit range and overflow, "e" is not a number, and non-hex colour
    // text fails inside the conversion itself.
    auto rfc = std::make_shared<ZoRfc>();
    const struct {
        const char16_t* member;
        Variant argument;
        int32_t error;
    } rows[] = {
        {u"CharCodeToHtmlChar", Variant(int32_t(70000)), err::Overflow},
        {u"CharCodeToHtmlChar", Variant(int32_t(-32769)), err::Overflow},
        {u"CharCodeToHtmlChar", Variant(String(u"e")), err::TypeMismatch},
        {u"HtmlColorToHexColor", Variant(String(u"Yellow")), err::TypeMismatch},
        {u"HexColorToHtmlColor", Variant(String(u"red")), err::TypeMismatch},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(utf8(r.member));
        try {
            callMethod(rfc, r.member, Args{r.argument});
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), r.error);
        }
    }
    // The control is usable again at once; arguments are converted to their types.
    EXPECT_EQ(callMethod(rfc, u"CharCodeToHtmlChar", Args{Variant(String(u"233"))}).toString(),
              u"&eacute;");
    EXPECT_EQ(callMethod(rfc, u"HexColorToHtmlColor", Args{Variant(int32_t(255))}).toString(),
              u"#FF0000");
    EXPECT_EQ(callMethod(rfc, u"UrlHasProtocol", Args{Variant(String(u"ftp://x"))}), Variant(true));
}

} // namespace
} // namespace zova::rfc
