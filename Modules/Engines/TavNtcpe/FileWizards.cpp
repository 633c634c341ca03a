// The wizards of the server-side File object.
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

const Bilingual fileLabel{u"&Variable Name (File):", u"Nom de la &Variable (File):"};
const Bilingual numberLabel{u"&Number:", u"&Nombre:"};

struct Suffixed {
    const char* name;
    const char16_t* caption;
    const char16_t* suffix;
    SupportedTags tag;
};

// frmJscString with the file variable: variable + suffix.
const Suffixed nameMembers[] = {
    {"utlFileClearError", u"File.ClearError()", u".clearError()", utlStFileClearError},
    {"utlFileClose", u"File.Close()", u".close()", utlStFileClose},
    {"utlFileFlush", u"File.Flush()", u".flush()", utlStFileFlush},
    {"utlFileReadLn", u"File.ReadLn()", u".readln()", utlStFileReadLn},
};

// frmJscString2 with the file variable and a result name: the result form.
const Suffixed resultMembers[] = {
    {"utlFileEof", u"File.Eof()", u".eof()", utlStFileEof},
    {"utlFileError", u"File.Error()", u".error()", utlStFileError},
    {"utlFileExists", u"File.Exists()", u".exists()", utlStFileExists},
    {"utlFileGetLength", u"File.GetLength()", u".getLength()", utlStFileGetLength},
    {"utlFileGetPosition", u"File.GetPosition()", u".getPosition()", utlStFileGetPosition},
    {"utlFileReadByte", u"File.ReadByte()", u".readByte()", utlStFileReadByte},
};

// frmJscStringInt with the file variable and a number: variable + suffix + number + ")".
const Suffixed numberMembers[] = {
    {"utlFileRead", u"File.Read()", u".read(", utlStFileRead},
    {"utlFileWriteByte", u"File.WriteByte()", u".writeByte(", utlStFileWriteByte},
};

// frmJscString2 with the file variable and a free text: variable + suffix + "text" + ")".
struct TextMember {
    const char* name;
    const char16_t* caption;
    Bilingual label;
    const char16_t* suffix;
    SupportedTags tag;
};

const TextMember textMembers[] = {
    {"utlFileOpen", u"File.Open()", both(u"&Mode:"), u".open(", utlStFileOpen},
    {"utlFileWrite", u"File.Write()", stringLabel, u".write(", utlStFileWrite},
    {"utlFileWriteLn", u"File.WriteLn()", stringLabel, u".writeln(", utlStFileWriteLn},
};

} // namespace

NavFamily fileWizards() {
    NavFamily out{
        {"utlFileByteToString",
         [](ZoNetNav& ctl, CallArgs&) {
             auto number = askValue(u"File.ByteToString()", tabLiveWire, {u"&Number", u"&Nombre"});
             if (number)
                 ctl.InsertNavTag(u"File.byteToString(" + *number + u")", utlStFileByteToString);
         }},
        {"utlFileSetPosition",
         [](ZoNetNav& ctl, CallArgs&) {
             auto values = askValues(u"File.SetPosition()", tabLiveWire);
             if (values)
                 ctl.InsertNavTag(u"File.setPosition(" + (*values)[0] + u", " + (*values)[1] + u")",
                                  utlStFileSetPosition);
         }},
        {"utlFileStringToByte",
         [](ZoNetNav& ctl, CallArgs&) {
             auto text = askString({u"File.StringToByte()", tabLiveWire, stringLabel, false});
             if (text)
                 ctl.InsertNavTag(u"File.stringToByte(" + quoted(*text) + u")",
                                  utlStFileStringToByte);
         }},
    };
    for (const auto& m : nameMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto file = askString({m.caption, tabLiveWire, fileLabel});
                           if (file)
                               ctl.InsertNavTag(*file + m.suffix, m.tag);
                       }});
    for (const auto& m : resultMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto a = askString2({m.caption, tabLiveWire, fileLabel, resultLabel});
                           if (a)
                               ctl.InsertNavTag(resultForm(a->second, a->first, m.suffix), m.tag);
                       }});
    for (const auto& m : numberMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto a = askStringInt({m.caption, tabLiveWire, fileLabel, numberLabel});
                           if (a)
                               ctl.InsertNavTag(a->first + m.suffix + a->second + u")", m.tag);
                       }});
    for (const auto& m : textMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto a = askString2({m.caption, tabLiveWire, fileLabel, m.label, false});
                           if (a)
                               ctl.InsertNavTag(a->first + m.suffix + quoted(a->second) + u")",
                                                m.tag);
                       }});
    return out;
}

} // namespace zova::nav
