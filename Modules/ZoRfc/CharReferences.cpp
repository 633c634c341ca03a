/*
 * Turns a character code from 160 to 255 into its HTML character reference by indexing a 96-entry
 * table with the code minus 160. Codes outside that range, and codes whose entry is empty, give
 * the empty text.
 */
#include "CharReferences.h"

#include <iterator>

namespace zova::rfc {

namespace {

// The reference of each code from 160 to 255; the empty text where there is none. The
// registered sign (174) has its numeric reference, like the other signs.
// clang-format off
constexpr StringView References[] = {
    /* 160 */ u"", u"", u"&#162;", u"&#163;", u"&#164;", u"&#165;", u"&#166;", u"&#167;",
    /* 168 */ u"", u"&copy;", u"&#170;", u"", u"", u"", u"&#174;", u"",
    /* 176 */ u"&#176;", u"&#177;", u"&#178;", u"&#179;", u"&#180;", u"&#181;", u"&#182;", u"&#183;",
    /* 184 */ u"&#184;", u"&#185;", u"&#186;", u"", u"&#188;", u"&#189;", u"&#190;", u"&#191;",
    /* 192 */ u"&Agrave;", u"&Aacute;", u"&Acirc;", u"&Atilde;", u"&Auml;", u"&Aring;", u"&AElig;", u"&Ccedil;",
    /* 200 */ u"&Egrave;", u"&Eacute;", u"&Ecirc;", u"&Euml;", u"&Igrave;", u"&Iacute;", u"&Icirc;", u"&Iuml;",
    /* 208 */ u"", u"&Ntilde;", u"&Ograve;", u"&Oacute;", u"&Ocirc;", u"&Otilde;", u"&Ouml;", u"",
    /* 216 */ u"&Oslash;", u"&Ugrave;", u"&Uacute;", u"&Ucirc;", u"&Uuml;", u"&Yacute;", u"", u"",
    /* 224 */ u"&agrave;", u"&aacute;", u"&acirc;", u"&atilde;", u"&auml;", u"&aring;", u"&aelig;", u"&ccedil;",
    /* 232 */ u"&egrave;", u"&eacute;", u"&ecirc;", u"&euml;", u"&igrave;", u"&iacute;", u"&icirc;", u"&iuml;",
    /* 240 */ u"", u"&ntilde;", u"&ograve;", u"&oacute;", u"&ocirc;", u"&otilde;", u"&ouml;", u"",
    /* 248 */ u"&oslash;", u"&ugrave;", u"&uacute;", u"&ucirc;", u"&uuml;", u"", u"&#254;", u"&#255;",
};
// clang-format on
static_assert(std::size(References) == 96);

// The code stored at index 0 of References.
constexpr int FirstCode = 160;

} // namespace

String CharCodeToHtmlChar(int16_t charCode) {
    // For example, 233 gives index 73, the second entry of the row for 232, "&eacute;". A negative
    // code from the signed 16-bit argument gives a negative index and so the empty text.
    const int index = charCode - FirstCode;
    if (index < 0 || index >= static_cast<int>(std::size(References)))
        return String();
    return String(References[index]);
}

} // namespace zova::rfc
