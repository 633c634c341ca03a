// The extension table, written by type as it is maintained, and sorted by extension when
// the library is compiled. The types are spelled exactly as GetMimeTypeOfFile returns them;
// the link wizard sorts its file icons by these spellings.
#include "ExtensionTable.h"

#include <algorithm>
#include <array>

namespace zova::rfc {

namespace {

// One MIME type and all its extensions, which forEachExtension splits at each blank; a doubled or
// trailing blank would yield an empty extension.
struct TypeRow {
    StringView type;
    StringView extensions; // separated by single blanks
};

// Grouped by type and otherwise unsorted; the order does not matter because the extensions are
// sorted at compile time. The static_assert below pins 169 rows and 267 extensions, so adding or
// removing either means updating those counts and the count in the header.
constexpr TypeRow TypeRows[] = {
    {u"application/cprplayer", u".pqi"},
    {u"application/envoy", u".evy"},
    {u"application/font-tdpfr", u".pfr"},
    {u"application/fractals", u".fif"},
    {u"application/futuresplash", u".spl .fla .spa"},
    {u"application/java", u".class"},
    {u"application/mac-binhex-40", u".hqx"},
    {u"application/mif", u".mif"},
    {u"application/msword", u".doc .dot"},
    {u"application/octet-stream", u".exe .bin .dll"},
    {u"application/oda", u".oda"},
    {u"application/pdf", u".pdf"},
    {u"application/pkcs7-mime", u".p7c"},
    {u"application/postscript", u".ai .eps .ps"},
    {u"application/pre-encrypted", u".enc"},
    {u"application/vnd.fdf", u".fdf"},
    {u"application/vnd.ms-artgalry", u".cil"},
    {u"application/vnd.ms-excel", u".xll"},
    {u"application/winhlp", u".hlp"},
    {u"application/x-aim", u".aim"},
    {u"application/x-ami", u".sam"},
    {u"application/x-bcpio", u".bcpio"},
    {u"application/x-cdf", u".cdf .nc"},
    {u"application/x-chat", u".cht"},
    {u"application/x-compress", u".z"},
    {u"application/x-compressed", u".tgz"},
    {u"application/x-conference", u".nsc"},
    {u"application/x-cpio", u".cpio"},
    {u"application/x-cprplayer", u".pqf"},
    {u"application/x-csh", u".csh"},
    {u"application/x-dbase", u".dbf"},
    {u"application/x-dec-dx", u".dx"},
    {u"application/x-director", u".dcr .dxr"},
    {u"application/x-dvi", u".dvi"},
    {u"application/x-enable-spreadsheet", u".ssf"},
    {u"application/x-enable-wp", u".wpf"},
    {u"application/x-framework", u".fw3"},
    {u"application/x-freelance", u".pre .prz"},
    {u"application/x-gtar", u".tar"},
    {u"application/x-gzip", u".gz"},
    {u"application/x-dhf", u".hdf"},
    {u"application/x-ica", u".ica"},
    {u"application/x-icq", u".uin"},
    {u"application/x-internet-signup", u".ins"},
    {u"application/x-iphone", u".iii"},
    {u"application/x-javascript", u".mocha"},
    {u"application/x-latex", u".latex"},
    {u"application/x-lotus123", u".wks .wk3 .wk4 .wg2 .wt4"},
    {u"application/x-lzh", u".lzh"},
    {u"application/mime", u".mim .mime"},
    {u"application/x-mix-transter", u".nix"},
    {u"application/x-msaccess", u".mdb"},
    {u"application/x-msaddr", u".adr"},
    {u"application/x-msbinder", u".obd"},
    {u"application/x-mscardfile", u".crd"},
    {u"application/x-msclip", u".clp"},
    {u"application/x-msexcel", u".xla .xlm .xls .xlw"},
    {u"application/x-msmediaview", u".ml3 .ml4"},
    {u"application/x-msmoney", u".mny"},
    {u"application/x-mspowerpoint", u".ppt .pps .pot"},
    {u"application/x-mspublisher", u".pub"},
    {u"application/x-msproject", u".mpp"},
    {u"application/x-msschedule", u".scd"},
    {u"application/x-msterminal", u".trm"},
    {u"application/x-mswallet", u".wlt"},
    {u"application/x-msworks", u".wcm"},
    {u"application/x-msworks-db", u".wdb"},
    {u"application/x-msworks-wp", u".wps"},
    {u"application/x-mswrite", u".wri"},
    {u"application/x-multiplan", u".mod"},
    {u"application/x-ns-proxy-autoconfig", u".pac"},
    {u"application/x-oleobject", u".ocx .cab"},
    {u"application/x-paradox", u".db"},
    {u"application/x-perf-mon", u".pma .pmc .pml .pmr .pmw"},
    {u"application/x-perl", u".pl .pm .cgi"},
    {u"application/x-qtc-broadcast", u".qtc"},
    {u"application/x-quattro-dos", u".wq1 .wq2"},
    {u"application/x-quattro-win", u".wb1 .wb2 .wb3"},
    {u"application/x-rtf", u".rtf"},
    {u"application/x-rtsl", u".rts"},
    {u"application/x-sh", u".sh"},
    {u"application/x-shar", u".shar"},
    {u"application/x-shockwave-flash", u".swf"},
    {u"application/x-stuffit", u".sit"},
    {u"application/x-supercalc5", u".cal"},
    {u"application/x-sv4cpio", u".sv4cpio"},
    {u"application/x-sv4crc", u".sv4crc"},
    {u"application/x-tcl", u".tcl"},
    {u"application/x-text", u".texi .texinfo"},
    {u"application/x-troff", u".roff .t .tr"},
    {u"application/x-troff-man", u".man"},
    {u"application/x-troff-me", u".me"},
    {u"application/x-troff-ms", u".ms"},
    {u"application/x-ustar", u".ustar"},
    {u"application/x-wais-source", u".src"},
    {u"application/x-wordperfect6", u".wpd"},
    {u"application/x-www-form-urlencoded", u".www"},
    {u"application/x-x509-ca-cert", u".crt .der"},
    {u"application/x-zip-compressed", u".zip"},
    {u"application/xlc", u".xlc"},
    {u"audio/aiff", u".aif .aiff .aifc"},
    {u"audio/basic", u".au .snd"},
    {u"audio/midi", u".mid .midi"},
    {u"audio/nspaudio", u".lam"},
    {u"audio/wav", u".wav"},
    {u"audio/x-pn-realaudio", u".ra .ram .rm"},
    {u"audio/x-pn-realaudio-plugin", u".rpm"},
    {u"container/sky", u".sky .flr"},
    {u"image/cis-cod", u".cod"},
    {u"image/gif", u".gif .gifa"},
    {u"image/ief", u".ief"},
    {u"image/jpeg", u".jpeg .jpe .jfif .jpg"},
    {u"image/png", u".png"},
    {u"image/tiff", u".tif .tiff"},
    {u"image/x-amidraw", u".sdw"},
    {u"image/x-xbitmap", u".xbm .mix .emf"},
    {u"image/x-cmu-raster", u".ras"},
    {u"image/x-cmx", u".cmx"},
    {u"image/x-cpr", u".cpr"},
    {u"image/x-gem", u".img"},
    {u"image/x-hardvard-graphics", u".sy3 .ch3"},
    {u"image/x-hpgl", u".pgl"},
    {u"image/x-jg", u".art"},
    {u"image/x-lotus-pic", u".pic"},
    {u"image/x-ms-bmp", u".bmp"},
    {u"image/x-pc-paintbrush", u".pcx .dcx"},
    {u"image/x-perfectworks", u".wpw"},
    {u"image/x-photo-cd", u".pcd"},
    {u"image/x-portable-anymap", u".pnm"},
    {u"image/x-portable-bitmap", u".pbm"},
    {u"image/x-portable-graymap", u".pgm"},
    {u"image/x-portable-pixmap", u".ppm"},
    {u"image/x-rgb", u".rgb"},
    {u"image/x-targa", u".tga .targa"},
    {u"image/x-xpixmap", u".xpm"},
    {u"image/x-presentations", u".shw .mst"},
    {u"image/x-win-bitmap", u".ico .rle .dib .cur"},
    {u"image/x-win-metafile", u".wmf"},
    {u"image/x-xwindowdump", u".xwd"},
    {u"message/rfc822", u".eml .nws .mhtml .mht"},
    {u"music/crescendo-encrypted", u".cre"},
    {u"text/asp", u".asp .asa"},
    {u"text/comma-separated-values", u".csv"},
    {u"text/css", u".css"},
    {u"text/h323", u".323"},
    {u"text/html", u".htm .html .ht3 .sht .shtm .shtml .stm .sht3 .htx .cfm .cfml .hts"},
    {u"text/iuls", u".uls"},
    {u"text/javascript", u".js"},
    {u"text/plain", u".txt .text .bas .c .h .tml .idc .bat .cpp .mak .ini .inf .tvp .tav"},
    {u"text/richtext", u".rtx"},
    {u"text/tab-separated-values", u".tsv"},
    {u"text/setext", u".etx"},
    {u"text/vbscript", u".vbs"},
    {u"text/webviewhtml", u".htt"},
    {u"text/x-vcard", u".vcf"},
    {u"text/xsl", u".xsl"},
    {u"video/avi", u".avi"},
    {u"video/director", u".dir"},
    {u"video/mpeg", u".mpg .mpeg .mpe .mpa .m1v .mp2 .mp3"},
    {u"video/phone", u".vdp"},
    {u"video/quicktime", u".mov .qt .moov"},
    {u"video/vdo", u".vdo"},
    {u"video/vivo", u".viv"},
    {u"video/x-mpeg", u".abs .mpega"},
    {u"video/x-mpeg2", u".mpv2 .mp2v"},
    {u"video/x-ms-asf", u".asf .asx"},
    {u"world/vrml", u".rwx"},
    {u"world/x-vrml", u".vrml .vrm .wrl .wrz"},
    {u"x-conference/x-cooltalk", u".ice"},
};

template <class F> constexpr void forEachExtension(F&& f) {
    for (const TypeRow& row : TypeRows) {
        StringView rest = row.extensions;
        while (!rest.empty()) {
            size_t blank = rest.find(u' ');
            f(rest.substr(0, blank), row.type);
            // When no blank remains, the last piece was the whole rest, so rest becomes empty and
            // the loop ends.
            rest = blank == StringView::npos ? StringView() : rest.substr(blank + 1);
        }
    }
}

// Needed as a constant expression because it sizes the std::array below.
constexpr size_t extensionCount() {
    size_t n = 0;
    forEachExtension([&](StringView, StringView) { ++n; });
    return n;
}

// Flattens the rows into one array of (extension, type) pairs and sorts it by extension.
// StringView < compares code units, so this is an ordinal, case-sensitive order. The extensions
// are written in lower case, so this order matches the one compareNoCase expects when findNoCase
// searches the table; an upper-case extension would break lookups.
constexpr auto sortedByExtension() {
    // Value-initialised so that every element is set, as constant evaluation needs.
    std::array<FileType, extensionCount()> out{};
    size_t i = 0;
    forEachExtension([&](StringView extension, StringView type) { out[i++] = {extension, type}; });
    // std::sort is usable in constant evaluation here, so the sorting costs nothing at run time.
    std::sort(out.begin(), out.end(),
              [](const FileType& a, const FileType& b) { return a.extension < b.extension; });
    return out;
}

// Built once at compile time; extensionTable views this static array.
constexpr auto SortedExtensions = sortedByExtension();

// After sorting, equal extensions sit side by side, so any equal neighbours mean an extension
// listed twice, for example under two types.
constexpr bool eachExtensionOnce() {
    return std::adjacent_find(SortedExtensions.begin(), SortedExtensions.end(),
                              [](const FileType& a, const FileType& b) {
                                  return a.extension == b.extension;
                              }) == SortedExtensions.end();
}
// Both counts are checked together so that a row or extension added or dropped without updating
// them stops the build.
static_assert(SortedExtensions.size() == 267 && std::size(TypeRows) == 169);
// A duplicate extension stops the build instead of making the lookup's result depend on sort
// order.
static_assert(eachExtensionOnce());

} // namespace

// A view over the sorted static array; GetMimeTypeOfFile searches it with findNoCase.
const std::span<const FileType> extensionTable = SortedExtensions;

} // namespace zova::rfc
