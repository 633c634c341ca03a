// The fixed value lists that the BrowseFor methods deliver, one event per value, in
// delivery order. Order, case, spelling, blanks and repeats are part of each list.
#include "ValueLists.h"

namespace zova::rfc {

namespace {

// Each string here is one NextCharSet event, 130 in all, sent in the written order. Entries that
// look alike are distinct values and each one is sent. For example, ISO8859-1 and ISO-8859-1
// differ only by a hyphen, and Shift_Jis and Shift-Jis differ only by the separator. The array's
// length comes from its initializer, so adding or dropping a name changes the event count with no
// size to edit. The only hand-written count in this file is the 59 on valueLists, and it counts
// lists, not strings.
constexpr StringView CharSet[] = {u"ANSI_X3.4-1968",
                                  u"ANSI_X3.4-1986",
                                  u"ASCII",
                                  u"BIG5",
                                  u"Chinese",
                                  u"CP367",
                                  u"CP819",
                                  u"CP852",
                                  u"CP866",
                                  u"CSASCII",
                                  u"CSBIG5",
                                  u"CSEUCPkdFmtJapanese",
                                  u"CSGB2312",
                                  u"CSISO2022JP",
                                  u"CSISO2022KR",
                                  u"CSISO58GB231280",
                                  u"CSISOLatin2",
                                  u"CSISOLatin4",
                                  u"CSISOLatin5",
                                  u"CSISOLatinCyrillic",
                                  u"CSISOLatinGreek",
                                  u"CSISOLatinHebrew",
                                  u"CSKOI8R",
                                  u"CSKSC56011987",
                                  u"CSShiftJIS",
                                  u"CSUnicode11UTF7",
                                  u"CSWindows31J",
                                  u"Cyrillic",
                                  u"DIN_66003",
                                  u"ECMA-118",
                                  u"ELOT_928",
                                  u"Euc-jp",
                                  u"Euc-kr",
                                  u"Extended_UNIX_Code_Packed_Format_for_Japanese",
                                  u"GB_2312-80",
                                  u"GB2312",
                                  u"GBK",
                                  u"Greek",
                                  u"Greek8",
                                  u"Hebrew",
                                  u"hz-gb-2312",
                                  u"IBM367",
                                  u"IBM819",
                                  u"IBM852",
                                  u"IBM866",
                                  u"ISO_646.IRV:1991",
                                  u"ISO_8859-1",
                                  u"ISO_8859-1:1987",
                                  u"ISO_8859-2",
                                  u"ISO_8859-2:1987",
                                  u"ISO_8859-4",
                                  u"ISO_8859-4:1988",
                                  u"ISO_8859-5",
                                  u"ISO_8859-5:1987",
                                  u"ISO_8859-7",
                                  u"ISO_8859-7:1987",
                                  u"ISO_8859-8",
                                  u"ISO_8859-8:1988",
                                  u"ISO_8859-9",
                                  u"ISO_8859-9:1989",
                                  u"ISO-2022-JP",
                                  u"ISO-2022-KR",
                                  u"ISO646-US",
                                  u"ISO8859-1",
                                  u"ISO-8859-1",
                                  u"ISO8859-2",
                                  u"ISO-8859-2",
                                  u"ISO-8859-3",
                                  u"ISO-8859-4",
                                  u"ISO-8859-5",
                                  u"ISO-8859-6",
                                  u"ISO-8859-7",
                                  u"ISO-8859-8",
                                  u"ISO-8859-9",
                                  u"ISO-IR-100",
                                  u"ISO-IR-101",
                                  u"ISO-IR-110",
                                  u"ISO-IR-126",
                                  u"ISO-IR-138",
                                  u"ISO-IR-144",
                                  u"ISO-IR-148",
                                  u"ISO-IR-58",
                                  u"ISO-IR-6",
                                  u"KOI",
                                  u"KOI8-R",
                                  u"KOI8-RU",
                                  u"Korean",
                                  u"KS_C_5601",
                                  u"KS_C_5601-1987",
                                  u"L2",
                                  u"L4",
                                  u"L5",
                                  u"Latin1",
                                  u"Latin2",
                                  u"Latin4",
                                  u"Latin5",
                                  u"Ms_Kanji",
                                  u"NS_4551-1",
                                  u"SEN_850200_B",
                                  u"Shift_Jis",
                                  u"Shift-Jis",
                                  u"Unicode",
                                  u"Unicode-1-1-UTF-7",
                                  u"Unicode-1-1-UTF-8",
                                  u"Unicode-2-0-UTF-8",
                                  u"UnicodeFEFF",
                                  u"US",
                                  u"US-ASCII",
                                  u"UTF-7",
                                  u"UTF-8",
                                  u"Windows-1250",
                                  u"Windows-1251",
                                  u"Windows-1252",
                                  u"Windows-1253",
                                  u"Windows-1254",
                                  u"Windows-1255",
                                  u"Windows-1256",
                                  u"Windows-1257",
                                  u"Windows-1258",
                                  u"Windows-874",
                                  u"X-ANSI",
                                  u"X-CP1250",
                                  u"X-CP1251",
                                  u"X-EUC",
                                  u"X-EUC-JP",
                                  u"X-MS-CP932",
                                  u"X-Sjis",
                                  u"X-Unicode-2-0-UTF-7",
                                  u"X-Unicode-2-0-UTF-8",
                                  u"X-X-BIG5"};

// Feeds NextMimeType with 242 values. The entries are mostly grouped by top-level type but are not
// strictly sorted inside a group; application/x-msterminal, for one, comes before
// application/x-msschedule, and that written order is the delivery order. Values are sent
// character for character, so x-world /x-rwx and x-world /x-vrml go out with the space before the
// slash. The three FormEncoding values also appear here as separate copies, and editing one array
// leaves the other unchanged.
constexpr StringView MimeType[] = {u"application/activemessage",
                                   u"application/andrew-inset",
                                   u"application/applefile",
                                   u"application/atomicmail",
                                   u"application/cprplayer",
                                   u"application/dca-rft",
                                   u"application/dec-rtf",
                                   u"application/envoy",
                                   u"application/font-tdpfr",
                                   u"application/fractals",
                                   u"application/futuresplash",
                                   u"application/java",
                                   u"application/mac-binhex40",
                                   u"application/macwriteii",
                                   u"application/mif",
                                   u"application/mime",
                                   u"application/msword",
                                   u"application/news-message-id",
                                   u"application/news-transmission",
                                   u"application/octet-stream",
                                   u"application/oda",
                                   u"application/pdf",
                                   u"application/pgp",
                                   u"application/pkcs7-mime",
                                   u"application/pot",
                                   u"application/postscript",
                                   u"application/pps",
                                   u"application/ppt",
                                   u"application/pre-encrypted",
                                   u"application/remote-printing",
                                   u"application/sgml",
                                   u"application/slate",
                                   u"application/vnd.fdf",
                                   u"application/vnd.ms-artgalry",
                                   u"application/vnd.ms-excel",
                                   u"application/vnd.ms-powerpoint",
                                   u"application/vnd.ms-project",
                                   u"application/vnd.ms-schedule",
                                   u"application/winhlp",
                                   u"application/wita",
                                   u"application/wordperfect5.1",
                                   u"application/x-aim",
                                   u"application/x-ami",
                                   u"application/x-amidraw",
                                   u"application/x-bcpio",
                                   u"application/x-cdf",
                                   u"application/x-chat",
                                   u"application/x-compress",
                                   u"application/x-compressed",
                                   u"application/x-conference",
                                   u"application/x-cpio",
                                   u"application/x-cprplayer",
                                   u"application/x-csh",
                                   u"application/x-dbase",
                                   u"application/x-dec-dx",
                                   u"application/x-director",
                                   u"application/x-dvi",
                                   u"application/x-enable-spreadsheet",
                                   u"application/x-enable-wp",
                                   u"application/x-framemaker",
                                   u"application/x-frameworks",
                                   u"application/x-freelance",
                                   u"application/x-gtar",
                                   u"application/x-gzip",
                                   u"application/x-hdf",
                                   u"application/x-ica",
                                   u"application/x-icq",
                                   u"application/x-internet-signup",
                                   u"application/x-iphone",
                                   u"application/x-javascript",
                                   u"application/x-latex",
                                   u"application/x-lotus123",
                                   u"application/x-lzh",
                                   u"application/x-midi",
                                   u"application/x-mix-transfer",
                                   u"application/x-msaccess",
                                   u"application/x-msaddr",
                                   u"application/x-msbinder",
                                   u"application/x-mscardfile",
                                   u"application/x-msclip",
                                   u"application/x-msdownload",
                                   u"application/x-msexcel",
                                   u"application/x-msmediaview",
                                   u"application/x-msmetafile",
                                   u"application/x-msmoney",
                                   u"application/x-mspublisher",
                                   u"application/x-msterminal",
                                   u"application/x-msschedule",
                                   u"application/x-mswallet",
                                   u"application/x-msworks",
                                   u"application/x-msworks-db",
                                   u"application/x-msworks-wp",
                                   u"application/x-mswrite",
                                   u"application/x-multiplan",
                                   u"application/x-ns-proxy-autoconfig",
                                   u"application/x-octet-stream",
                                   u"application/x-oleobject",
                                   u"application/x-paradox",
                                   u"application/x-perf-mon",
                                   u"application/x-perl",
                                   u"application/x-postscript",
                                   u"application/x-pkcs7-signature",
                                   u"application/x-qtc-broadcast",
                                   u"application/x-quattro-dos",
                                   u"application/x-quattro-win",
                                   u"application/x-quickviewplus",
                                   u"application/x-rtf",
                                   u"application/x-rtsl",
                                   u"application/x-sh",
                                   u"application/x-shar",
                                   u"application/x-shockwave",
                                   u"application/x-stuffit",
                                   u"application/x-supercalc5",
                                   u"application/x-sv4cpio",
                                   u"application/x-sv4crc",
                                   u"application/x-tar",
                                   u"application/x-tcl",
                                   u"application/x-tex",
                                   u"application/x-texinfo",
                                   u"application/x-troff",
                                   u"application/x-troff-man",
                                   u"application/x-troff-me",
                                   u"application/x-troff-ms",
                                   u"application/x-ustar",
                                   u"application/x-wais-source",
                                   u"application/x-winzip",
                                   u"application/x-wordperfect6",
                                   u"application/x-www-form-urlencoded",
                                   u"application/x-x509-ca-cert",
                                   u"application/x-zip",
                                   u"application/x-zip-compressed",
                                   u"application/xlc",
                                   u"audio/aiff",
                                   u"audio/basic",
                                   u"audio/midi",
                                   u"audio/nspaudio",
                                   u"audio/wav",
                                   u"audio/x-aiff",
                                   u"audio/x-liveaudio",
                                   u"audio/x-macaudio",
                                   u"audio/x-mid",
                                   u"audio/x-mpeg",
                                   u"audio/x-next",
                                   u"audio/x-nspaudio",
                                   u"audio/x-pn-realaudio",
                                   u"audio/x-pn-realaudio-plugin",
                                   u"audio/x-wav",
                                   u"container/sky",
                                   u"image/cis-cod",
                                   u"image/g3fax",
                                   u"image/gif",
                                   u"image/ief",
                                   u"image/jpeg",
                                   u"image/jpg",
                                   u"image/pjpeg",
                                   u"image/png",
                                   u"image/tiff",
                                   u"image/xbm",
                                   u"image/x-autocad",
                                   u"image/x-cgm",
                                   u"image/x-cmu-raster",
                                   u"image/x-cmx",
                                   u"image/x-cpr",
                                   u"image/x-gem",
                                   u"image/x-hardvard-graphics",
                                   u"image/x-hpgl",
                                   u"image/x-jg",
                                   u"image/x-lotus-pic",
                                   u"image/x-macpict",
                                   u"image/x-micrografx",
                                   u"image/x-ms-bmp",
                                   u"image/x-pc-paintbrush",
                                   u"image/x-perfectworks",
                                   u"image/x-photo-cd",
                                   u"image/x-png",
                                   u"image/x-portable-anymap",
                                   u"image/x-portable-bitmap",
                                   u"image/x-portable-graymap",
                                   u"image/x-portable-pixmap",
                                   u"image/x-presentations",
                                   u"image/x-rgb",
                                   u"image/x-targa",
                                   u"image/x-win-bitmap",
                                   u"image/x-win-metafile",
                                   u"image/x-wordperfect-graphics",
                                   u"image/x-xbitmap",
                                   u"image/x-xpixmap",
                                   u"image/x-xwindowdump",
                                   u"message/external-body",
                                   u"message/news",
                                   u"message/partial",
                                   u"message/rfc822",
                                   u"model/vrml",
                                   u"multipart/alternative",
                                   u"multipart/appledouble",
                                   u"multipart/digest",
                                   u"multipart/form-data",
                                   u"multipart/mixed",
                                   u"multipart/parallel",
                                   u"multipart/signed",
                                   u"multipart/x-byteranges",
                                   u"multipart/x-mixed-replace",
                                   u"multipart/x-tar",
                                   u"multipart/x-zip",
                                   u"music/crescendo",
                                   u"music/crescendo-encrypted",
                                   u"music/x-crescendo-encrypted",
                                   u"text/asp",
                                   u"text/comma-separated-values",
                                   u"text/css",
                                   u"text/enriched",
                                   u"text/h323",
                                   u"text/html",
                                   u"text/iuls",
                                   u"text/javascript",
                                   u"text/plain",
                                   u"text/richtext",
                                   u"text/tab-separated-values",
                                   u"text/tcl",
                                   u"text/vbscript",
                                   u"text/webviewhtml",
                                   u"text/x-setext",
                                   u"text/x-vcard",
                                   u"text/xsl",
                                   u"video/avi",
                                   u"video/director",
                                   u"video/mpeg",
                                   u"video/msvideo",
                                   u"video/phone",
                                   u"video/quicktime",
                                   u"video/vdo",
                                   u"video/vivo",
                                   u"video/x-mpeg2",
                                   u"video/x-ms-asf",
                                   u"video/x-msmovie",
                                   u"video/x-msvideo",
                                   u"video/x-sgi-movie",
                                   u"world/vrml",
                                   u"world/x-vrml",
                                   u"x-world /x-rwx",
                                   u"x-world /x-vrml",
                                   u"x-conference/x-cooltalk"};

constexpr StringView Protocol[] = {u"",          u"http://",   u"https://",          u"afs://",
                                   u"callto:",   u"file://",   u"file://localhost/", u"ftp://",
                                   u"gopher://", u"jdbc://",   u"mailto:",           u"mms://",
                                   u"news://",   u"newsrc://", u"nntp://",           u"prospero://",
                                   u"rlogin://", u"telnet://", u"tn3270://",         u"wais://"};

// Feeds NextLang with 123 lowercase tags, either a bare language or a language and region joined
// by a hyphen. Near the end the order stops being alphabetical (tr, sb, sl, sk, sr, sq). tr
// appears twice, once after ru-mu and once after ts, so NextLang fires for it twice. Sorting or
// deduplicating this array would change both the event count and the order callers receive.
constexpr StringView Lang[] = {
    u"af",    u"ar",    u"ar-ae", u"ar-bh", u"ar-dz", u"ar-eg", u"ar-iq", u"ar-jo", u"ar-kw",
    u"ar-lb", u"ar-ly", u"ar-ma", u"ar-om", u"ar-qa", u"ar-sa", u"ar-sy", u"ar-tn", u"be",
    u"bg",    u"ca",    u"cs",    u"da",    u"de",    u"de-au", u"de-ch", u"de-li", u"el",
    u"en",    u"en-au", u"en-bz", u"en-ca", u"en-gb", u"en-ie", u"en-jm", u"en-nz", u"en-tt",
    u"en-us", u"en-za", u"es",    u"es-ar", u"es-bo", u"es-cl", u"es-co", u"es-cr", u"es-do",
    u"es-ec", u"es-gt", u"es-hn", u"es-mx", u"es-ni", u"es-pa", u"es-pe", u"es-pr", u"es-py",
    u"es-sv", u"es-uy", u"es-ve", u"et",    u"eu",    u"fa",    u"fi",    u"fo",    u"fr",
    u"fr-be", u"fr-ca", u"fr-ch", u"fr-lu", u"ga",    u"gd",    u"gd-ie", u"gl",    u"he",
    u"hi",    u"hr",    u"hu",    u"il",    u"in",    u"is",    u"it",    u"it-ch", u"ja",
    u"ji",    u"lt",    u"lv",    u"ko",    u"mk",    u"ms",    u"mt",    u"nl",    u"nl-be",
    u"no",    u"pl",    u"pt",    u"pt-br", u"rm",    u"ro",    u"ro-mu", u"ru",    u"ru-mu",
    u"tr",    u"sb",    u"sl",    u"sk",    u"sr",    u"sq",    u"sv",    u"sv-fi", u"sx",
    u"sz",    u"th",    u"tn",    u"ts",    u"tr",    u"uk",    u"ur",    u"ve",    u"vi",
    u"xh",    u"zh",    u"zh-cn", u"zh-hk", u"zh-sg", u"zh-tw", u"zu"};

// Feeds NextDocumentType with 17 public identifiers, each sent whole, including its //EN part. The
// ENTITIES entries sit between the HTML 3.0 and HTML 4.0 DTDs, so the order follows neither
// version nor alphabet and has to be kept as written.
constexpr StringView DocumentType[] = {u"-//IETF//DTD HTML 2.0 Level 1//EN",
                                       u"-//IETF//DTD HTML 2.0 Level 2//EN",
                                       u"-//IETF//DTD HTML 2.0 Strict Level 1//EN",
                                       u"-//IETF//DTD HTML 2.0 Strict//EN",
                                       u"-//IETF//DTD HTML 2.0//EN",
                                       u"-//IETF//DTD HTML 3.0//EN",
                                       u"-//IETF//DTD HTML 3.2//EN",
                                       u"-//IETF//DTD HTML//EN",
                                       u"-//W3C//DTD HTML 1996-01//EN",
                                       u"-//W3O//DTD W3O HTML 3.0//EN",
                                       u"-//W3C//ENTITIES Latin1//EN//HTML",
                                       u"-//W3C//ENTITIES Special//EN//HTML",
                                       u"-//W3C//ENTITIES Symbols//EN/HTML",
                                       u"-//W3C//DTD HTML 4.0 Draft//EN",
                                       u"-//W3C//DTD HTML 4.0 Final//EN",
                                       u"-//W3C//DTD HTML 4.0//EN",
                                       u"-//W3C//DTD HTML 4.0 Strict//EN"};

// Sixteen capitalized names in alphabetical order. The capital is part of each value, so the
// string sent is Next, not next.
constexpr StringView LinkRelation[] = {u"Alternate", u"Appendix",  u"Bookmark",   u"Chapter",
                                       u"Contents",  u"Copyright", u"FontDef",    u"Glossary",
                                       u"Help",      u"Index",     u"Next",       u"Previous",
                                       u"Section",   u"Start",     u"StyleSheet", u"SubSection"};

// Ten lowercase names in alphabetical order, so all is the first NextMedia event and tv is the
// last.
constexpr StringView Media[] = {u"all",        u"aural",  u"braille", u"handheld", u"print",
                                u"projection", u"screen", u"speech",  u"tty",      u"tv"};

// HeadingAlign, ParagraphAlign, DivisionAlign and TableAlign hold the same four strings, but each
// is a separate array wired to its own entry in valueLists. Changing one leaves the others as they
// are.
constexpr StringView HeadingAlign[] = {u"center", u"justify", u"left", u"right"};

// Same four values as HeadingAlign, kept apart so that the paragraph list can change without
// touching the heading list.
constexpr StringView ParagraphAlign[] = {u"center", u"justify", u"left", u"right"};

// Four values in alphabetical order. justify is included here, while ImageAlign and ObjectAlign
// have no justify entry.
constexpr StringView DivisionAlign[] = {u"center", u"justify", u"left", u"right"};

// Differs from the four-value block lists only by char. Because the list is alphabetical, char
// sits second, and the list yields five NextTableCellAlign events.
constexpr StringView TableCellAlign[] = {u"center", u"char", u"justify", u"left", u"right"};

// Reached through BrowseForHorizontalRule, whose event is NextHorizontalRuleAlign, a name not
// built from the method name. The word align is itself one of the three values and is sent before
// center and left.
constexpr StringView HorizontalRule[] = {u"align", u"center", u"left"};

// Eight values for NextObjectAlign in alphabetical order. Unlike ImageAlign, it has baseline and
// the three text-prefixed forms and has no top or bottom.
constexpr StringView ObjectAlign[] = {u"baseline", u"center",     u"left",       u"middle",
                                      u"right",    u"textbottom", u"textmiddle", u"texttop"};

// Six values with the same content as FormInputAlign, held in a separate array.
constexpr StringView ImageAlign[] = {u"bottom", u"center", u"left", u"middle", u"right", u"top"};

// The same six strings as ImageAlign. They are split over two lines only for layout, and the split
// has no effect on order.
constexpr StringView FormInputAlign[] = {u"bottom", u"center", u"left",
                                         u"middle", u"right",  u"top"};

// Four edge values for NextEmbedAlign. Its valueLists entry is placed right after FormInputAlign,
// even though its number lies far past those of its neighbours.
constexpr StringView EmbedAlign[] = {u"bottom", u"left", u"right", u"top"};

// Same four values as EmbedAlign and CaptionAlign, each held in its own array.
constexpr StringView FieldSetAlign[] = {u"bottom", u"left", u"right", u"top"};

// Same four values as HeadingAlign. center comes before justify because this list is alphabetical.
constexpr StringView TableAlign[] = {u"center", u"justify", u"left", u"right"};

// Five NextTableRules values in alphabetical order. none is a value of its own, in fourth place.
constexpr StringView TableRules[] = {u"all", u"cols", u"groups", u"none", u"rows"};

// Nine values sent as written, including the short forms lhs and rhs. void is an ordinary value
// and raises an event like the rest.
constexpr StringView TableFrames[] = {u"above", u"below", u"border", u"box",   u"hsides",
                                      u"lhs",   u"rhs",   u"void",   u"vsides"};

// Four edge values for NextCaptionAlign, the same strings as EmbedAlign.
constexpr StringView CaptionAlign[] = {u"bottom", u"left", u"right", u"top"};

// Four values, with baseline first and middle used instead of center. The center form belongs to
// TableCellAlign.
constexpr StringView TableCellVAlign[] = {u"baseline", u"bottom", u"middle", u"top"};

// Two values, so BrowseForDirection raises exactly two NextDirection events: ltr, then rtl.
constexpr StringView Direction[] = {u"ltr", u"rtl"};

// The order dds, DCORE, ISBN is alphabetical neither by character code (which would give DCORE,
// ISBN, dds) nor when case is ignored (DCORE, dds, ISBN), so it must be kept exactly as written.
constexpr StringView Scheme[] = {u"dds", u"DCORE", u"ISBN"};

// Three values, delivered as block, horizontal, vertical.
constexpr StringView SpacerType[] = {u"block", u"horizontal", u"vertical"};

// Five values: the four edges used by EmbedAlign plus middle, placed alphabetically between left
// and right.
constexpr StringView SpacerAlign[] = {u"bottom", u"left", u"middle", u"right", u"top"};

// Five values mixing keywords and measurements. 40 en and 100 pixel are each one value with an
// internal space and raise one NextClear event each. They come after the keywords; sorted as text
// they would come first, since digits precede letters.
constexpr StringView Clear[] = {u"all", u"left", u"right", u"40 en", u"100 pixel"};

// Four values. decimal is the only one not shared with the block alignment lists.
constexpr StringView TabAlign[] = {u"center", u"decimal", u"left", u"right"};

// Two single-character values, period first. Each is a whole NextDecimalPoint value, not a
// separator between values.
constexpr StringView DecimalPoint[] = {u".", u","};

// Three values in alphabetical order: caution, note, warning.
constexpr StringView NoteClass[] = {u"caution", u"note", u"warning"};

// Get and Post are sent with their leading capitals exactly as written; nothing in this table
// changes their case.
constexpr StringView FormMethod[] = {u"Get", u"Post"};

// All three values also appear in MimeType. They are copies, so a spelling change has to be made
// in both arrays to keep them equal.
constexpr StringView FormEncoding[] = {u"application/x-www-form-urlencoded", u"multipart/form-data",
                                       u"text/plain"};

// Three values in alphabetical order. horiz is sent in its short form.
constexpr StringView BulletedListWrap[] = {u"horiz", u"none", u"vert"};

// Three values in alphabetical order: circle, disc, square.
constexpr StringView BulletedListType[] = {u"circle", u"disc", u"square"};

// Forty names in alphabetical order. Several contain a dot, such as binary.document and mail.in,
// and each dotted name is one value and one NextDingBat event. caution also appears in NoteClass
// as a separate string.
constexpr StringView DingBat[] = {u"archive",
                                  u"audio",
                                  u"binary.document",
                                  u"binhex.document",
                                  u"calculator",
                                  u"caution",
                                  u"clock",
                                  u"compressed.document",
                                  u"disk.drive",
                                  u"display",
                                  u"document",
                                  u"fax",
                                  u"filing.cabinet",
                                  u"film",
                                  u"fixed.disk",
                                  u"folder",
                                  u"form",
                                  u"ftp",
                                  u"glossary",
                                  u"gopher",
                                  u"home",
                                  u"image",
                                  u"index",
                                  u"mail",
                                  u"mail.in",
                                  u"mail.out",
                                  u"map",
                                  u"mouse",
                                  u"next",
                                  u"parent",
                                  u"previous",
                                  u"printer",
                                  u"summary",
                                  u"telnet",
                                  u"text.document",
                                  u"tn3270",
                                  u"toc",
                                  u"trash",
                                  u"unknown.document",
                                  u"uuencoded.document"};

// Three values. Units holds the first two of them in a separate array.
constexpr StringView TableUnits[] = {u"en", u"pixels", u"relative"};

// Three short names: circ, poly, rect. OptionShape instead spells out circle, rect and polygon
// with coordinate patterns, so the two lists do not share strings.
constexpr StringView AreaShape[] = {u"circ", u"poly", u"rect"};

// Six values in alphabetical order. bleedleft and bleedright sort before center and so open the
// list.
constexpr StringView FigureAlign[] = {u"bleedleft", u"bleedright", u"center",
                                      u"justify",   u"left",       u"right"};

// Two values, en then pixels, matching the first two entries of TableUnits, without relative.
constexpr StringView Units[] = {u"en", u"pixels"};

// A single value, so BrowseForLoop raises exactly one NextLoop event.
constexpr StringView Loop[] = {u"infinite"};

// Three values. MouseOver,FileOpen is one value with a comma inside and is sent as one event,
// after the two single names.
constexpr StringView MovieStart[] = {u"FileOpen", u"MouseOver", u"MouseOver,FileOpen"};

// Three values, with middle between bottom and top.
constexpr StringView MarqueeAlign[] = {u"bottom", u"middle", u"top"};

// Three values in alphabetical order. The spelling Behaviour is part of the method and event names
// in valueLists and has to match them exactly.
constexpr StringView MarqueeBehaviour[] = {u"alternate", u"scroll", u"slide"};

// Two values, left then right.
constexpr StringView MarqueeDirection[] = {u"left", u"right"};

// Nine values, the longest alignment list in this file. absbottom and absmiddle come first because
// the list is alphabetical.
constexpr StringView AppletAlign[] = {u"absbottom", u"absmiddle", u"baseline", u"bottom", u"left",
                                      u"middle",    u"right",     u"texttop",  u"top"};

// Four values. none is a value in its own right and sits alphabetically between left and right.
constexpr StringView LineBreakClear[] = {u"all", u"left", u"none", u"right"};

// Five values, the same strings as SpacerAlign, held in a separate array.
constexpr StringView IFrameAlign[] = {u"bottom", u"left", u"middle", u"right", u"top"};

// Three values in alphabetical order: off, physical, virtual.
constexpr StringView TextAreaWrap[] = {u"off", u"physical", u"virtual"};

// Three capitalized values: Auto, No, Yes. FrameBorder uses lowercase no and yes, so the strings
// of the two lists differ by case.
constexpr StringView FrameScrolling[] = {u"Auto", u"No", u"Yes"};

// Two lowercase values, no then yes.
constexpr StringView FrameBorder[] = {u"no", u"yes"};

// Four names, each starting with an underscore, which is sent as part of the value.
constexpr StringView FrameName[] = {u"_blank", u"_parent", u"_self", u"_top"};

// Three numeric strings ordered by size, not as text; sorted as text, 132 would come before 40
// because 1 precedes 4. The valueLists entry pairs this list with NextPreformattedTextWidth, not
// with a name built from PreformattedWidth.
constexpr StringView PreformattedWidth[] = {u"40", u"80", u"132"};

// Three values: button, reset, submit. InputType also holds reset and submit as separate strings.
constexpr StringView ButtonType[] = {u"button", u"reset", u"submit"};

// Four values. Apart from default, each carries a coordinate pattern, so circle x,y,r is one value
// with a space and commas and raises one NextOptionShape event. The last value ends with the three
// dots as written.
constexpr StringView OptionShape[] = {u"default", u"circle x,y,r", u"rect x,y,w,h",
                                      u"polygon x1,y1,x2,y2,..."};

// Fifteen values in alphabetical order. The three lines are only for layout and have no effect on
// order.
constexpr StringView InputType[] = {u"audio",  u"checkbox", u"date",   u"file",     u"float",
                                    u"hidden", u"image",    u"int",    u"password", u"radio",
                                    u"reset",  u"scribble", u"submit", u"text",     u"url"};

// Five one-character values where case matters. a and A, and i and I, are separate values, each
// with its own event, and the lowercase form comes first.
constexpr StringView OrderedListType[] = {u"1", u"a", u"A", u"i", u"I"};

// Three values in alphabetical order: hidden, inherit, show.
constexpr StringView LayerVisibility[] = {u"hidden", u"inherit", u"show"};

// Seven names, not in alphabetical order. UniversalBrowserAccess follows UniversalBrowserRead and
// UniversalBrowserWrite, and this written order is the delivery order.
constexpr StringView NetscapePrivilege[] = {
    u"UniversalBrowserRead", u"UniversalBrowserWrite",    u"UniversalBrowserAccess",
    u"UniversalFileRead",    u"UniversalPreferencesRead", u"UniversalPreferencesWrite",
    u"UniversalSendMail"};

// Thirty-two event names. Some carry a parameter list in parentheses, such as onKeyDown(shift) and
// onMouseDown(y,x,shift,button). The parentheses and their contents are part of the value and go
// out in the NextScriptEvent event exactly as written.
constexpr StringView ScriptEvent[] = {u"onAbort",
                                      u"onAfterUpdate",
                                      u"onBeforeUpdate(can_cancel)",
                                      u"onBlur",
                                      u"onBounce(side)",
                                      u"onChange",
                                      u"onClick",
                                      u"onDblClick",
                                      u"onError",
                                      u"onFinish",
                                      u"onFocus",
                                      u"onHelp",
                                      u"onKeyDown(shift)",
                                      u"onKeyPress",
                                      u"onKeyUp(shift)",
                                      u"onLoad",
                                      u"onMouseDown(y,x,shift,button)",
                                      u"onMouseMove(y,x,shift,button)",
                                      u"onMouseOut",
                                      u"onMouseOver",
                                      u"onMouseUp(x,y,shift,button)",
                                      u"onReadyStateChange",
                                      u"onReset",
                                      u"onRowEnter",
                                      u"onRowExit(can_cancel)",
                                      u"onScroll(scrollParam)",
                                      u"onSelect",
                                      u"onSelectionChange",
                                      u"onStart",
                                      u"onSubmit",
                                      u"onUnload",
                                      u"onZoom"};

} // namespace

// Each entry ties a method name, a number, an event name and one of the arrays above. The event
// name cannot be derived from the method name: BrowseForHorizontalRule pairs with
// NextHorizontalRuleAlign, and BrowseForPreformattedWidth with NextPreformattedTextWidth. Entries
// are not in numeric order (EmbedAlign's 0x6003004E sits between 0x60030014 and 0x60030015), so
// finding an entry by its number needs a search, not an index computed from the number. The 59 has
// to match the entry count: more initializers will not compile, and a larger size leaves trailing
// entries that come from no list here.
const std::array<ValueList, 59> valueLists = {{
    {"BrowseForCharSet", 0x60030002, "NextCharSet", CharSet},
    {"BrowseForMimeType", 0x60030003, "NextMimeType", MimeType},
    {"BrowseForProtocol", 0x60030004, "NextProtocol", Protocol},
    {"BrowseForLang", 0x60030005, "NextLang", Lang},
    {"BrowseForDocumentType", 0x6003000A, "NextDocumentType", DocumentType},
    {"BrowseForLinkRelation", 0x6003000B, "NextLinkRelation", LinkRelation},
    {"BrowseForMedia", 0x6003000C, "NextMedia", Media},
    {"BrowseForHeadingAlign", 0x6003000D, "NextHeadingAlign", HeadingAlign},
    {"BrowseForParagraphAlign", 0x6003000E, "NextParagraphAlign", ParagraphAlign},
    {"BrowseForDivisionAlign", 0x6003000F, "NextDivisionAlign", DivisionAlign},
    {"BrowseForTableCellAlign", 0x60030010, "NextTableCellAlign", TableCellAlign},
    {"BrowseForHorizontalRule", 0x60030011, "NextHorizontalRuleAlign", HorizontalRule},
    {"BrowseForObjectAlign", 0x60030012, "NextObjectAlign", ObjectAlign},
    {"BrowseForImageAlign", 0x60030013, "NextImageAlign", ImageAlign},
    {"BrowseForFormInputAlign", 0x60030014, "NextFormInputAlign", FormInputAlign},
    {"BrowseForEmbedAlign", 0x6003004E, "NextEmbedAlign", EmbedAlign},
    {"BrowseForFieldSetAlign", 0x60030015, "NextFieldSetAlign", FieldSetAlign},
    {"BrowseForTableAlign", 0x60030016, "NextTableAlign", TableAlign},
    {"BrowseForTableRules", 0x60030017, "NextTableRules", TableRules},
    {"BrowseForTableFrames", 0x60030018, "NextTableFrames", TableFrames},
    {"BrowseForCaptionAlign", 0x60030019, "NextCaptionAlign", CaptionAlign},
    {"BrowseForTableCellVAlign", 0x6003001A, "NextTableCellVAlign", TableCellVAlign},
    {"BrowseForDirection", 0x6003001B, "NextDirection", Direction},
    {"BrowseForScheme", 0x6003001C, "NextScheme", Scheme},
    {"BrowseForSpacerType", 0x6003001E, "NextSpacerType", SpacerType},
    {"BrowseForSpacerAlign", 0x6003001F, "NextSpacerAlign", SpacerAlign},
    {"BrowseForClear", 0x60030020, "NextClear", Clear},
    {"BrowseForTabAlign", 0x60030021, "NextTabAlign", TabAlign},
    {"BrowseForDecimalPoint", 0x60030022, "NextDecimalPoint", DecimalPoint},
    {"BrowseForNoteClass", 0x60030023, "NextNoteClass", NoteClass},
    {"BrowseForFormMethod", 0x60030024, "NextFormMethod", FormMethod},
    {"BrowseForFormEncoding", 0x60030025, "NextFormEncoding", FormEncoding},
    {"BrowseForBulletedListWrap", 0x60030026, "NextBulletedListWrap", BulletedListWrap},
    {"BrowseForBulletedListType", 0x60030027, "NextBulletedListType", BulletedListType},
    {"BrowseForDingBat", 0x60030028, "NextDingBat", DingBat},
    {"BrowseForTableUnits", 0x60030029, "NextTableUnits", TableUnits},
    {"BrowseForAreaShape", 0x6003002A, "NextAreaShape", AreaShape},
    {"BrowseForFigureAlign", 0x6003002B, "NextFigureAlign", FigureAlign},
    {"BrowseForUnits", 0x6003002C, "NextUnits", Units},
    {"BrowseForLoop", 0x6003002D, "NextLoop", Loop},
    {"BrowseForMovieStart", 0x6003002E, "NextMovieStart", MovieStart},
    {"BrowseForMarqueeAlign", 0x6003002F, "NextMarqueeAlign", MarqueeAlign},
    {"BrowseForMarqueeBehaviour", 0x60030030, "NextMarqueeBehaviour", MarqueeBehaviour},
    {"BrowseForMarqueeDirection", 0x60030031, "NextMarqueeDirection", MarqueeDirection},
    {"BrowseForAppletAlign", 0x60030032, "NextAppletAlign", AppletAlign},
    {"BrowseForLineBreakClear", 0x60030034, "NextLineBreakClear", LineBreakClear},
    {"BrowseForIFrameAlign", 0x60030036, "NextIFrameAlign", IFrameAlign},
    {"BrowseForTextAreaWrap", 0x60030037, "NextTextAreaWrap", TextAreaWrap},
    {"BrowseForFrameScrolling", 0x60030038, "NextFrameScrolling", FrameScrolling},
    {"BrowseForFrameBorder", 0x60030039, "NextFrameBorder", FrameBorder},
    {"BrowseForFrameName", 0x6003004C, "NextFrameName", FrameName},
    {"BrowseForPreformattedWidth", 0x6003003B, "NextPreformattedTextWidth", PreformattedWidth},
    {"BrowseForButtonType", 0x6003003D, "NextButtonType", ButtonType},
    {"BrowseForOptionShape", 0x60030040, "NextOptionShape", OptionShape},
    {"BrowseForInputType", 0x60030041, "NextInputType", InputType},
    {"BrowseForOrderedListType", 0x60030042, "NextOrderedListType", OrderedListType},
    {"BrowseForLayerVisibility", 0x6003004F, "NextLayerVisibility", LayerVisibility},
    {"BrowseForNetscapePrivilege", 0x60030050, "NextNetscapePrivilege", NetscapePrivilege},
    {"BrowseForScriptEvent", 0x6003003E, "NextScriptEvent", ScriptEvent},
}};

// A view over the Protocol array, not a copy, so it has the same 20 entries in the same order as
// the NextProtocol events, including the empty first one. It is the only list in this file exposed
// by itself rather than only through valueLists.
const std::span<const StringView> protocols = Protocol;

} // namespace zova::rfc
