/*
 * Each method returns one fixed interface text through pick, which gives the French form when the
 * language is 1 and the English form for any other value. Filters are a description and a pattern
 * joined by a single "|", and the pattern part is identical in both languages, so only the
 * description is translated. In captions the "&" comes before the access-key letter, and that
 * letter can differ between the two languages.
 */
#include "SharedTexts.h"

namespace zova::outside {

String SharedTexts::FilterVBScript() const {
    return pick(u"VBScript files (*.vbs)|*.vbs", u"Fichiers VBScript (*.vbs)|*.vbs");
}
// This picture filter (bmp, ico, wmf, emf, gif, jpg) differs from FilterPicture, which adds jpeg
// and png and leaves out ico, wmf and emf.
String SharedTexts::FilterVBScriptLoadPicture() const {
    return pick(
        u"Pictures (*.bmp;*.ico;*.wmf;*.emf;*.gif;*.jpg)|*.bmp;*.ico;*.wmf;*.emf;*.gif;*.jpg",
        u"Images (*.bmp;*.ico;*.wmf;*.emf;*.gif;*.jpg)|*.bmp;*.ico;*.wmf;*.emf;*.gif;*.jpg");
}
String SharedTexts::FilterVBScriptHelpFile() const {
    return pick(u"Help files (*.hlp;*.chm)|*.hlp;*.chm",
                u"Fichiers d'aide (*.hlp;*.chm)|*.hlp;*.chm");
}
String SharedTexts::FilterVBScriptTextFile() const {
    return pick(u"Text files (*.txt)|*.txt", u"Fichiers texte (*.txt)|*.txt");
}
String SharedTexts::FilterJavaScript() const {
    return pick(u"JavaScript files (*.js)|*.js", u"Fichiers JavaScript (*.js)|*.js");
}
// The French description shortens the name to "SSI", but the pattern is the same four extensions.
String SharedTexts::FilterSsi() const {
    return pick(
        u"Server-side include files (*.shtml;*.shtm;*.stm;*.inc)|*.shtml;*.shtm;*.stm;*.inc",
        u"Fichiers SSI (*.shtml;*.shtm;*.stm;*.inc)|*.shtml;*.shtm;*.stm;*.inc");
}
// The pattern is one exact file name, not a wildcard, so only files named global.asa are listed.
String SharedTexts::FilterGlobal() const {
    return pick(u"Application files (global.asa)|global.asa",
                u"Fichiers d'application (global.asa)|global.asa");
}
String SharedTexts::FilterPicture() const {
    return pick(u"Pictures (*.gif;*.jpg;*.jpeg;*.png;*.bmp)|*.gif;*.jpg;*.jpeg;*.png;*.bmp",
                u"Images (*.gif;*.jpg;*.jpeg;*.png;*.bmp)|*.gif;*.jpg;*.jpeg;*.png;*.bmp");
}
String SharedTexts::FilterSound() const {
    return pick(u"Sounds (*.wav;*.mid;*.au;*.aif;*.ra)|*.wav;*.mid;*.au;*.aif;*.ra",
                u"Sons (*.wav;*.mid;*.au;*.aif;*.ra)|*.wav;*.mid;*.au;*.aif;*.ra");
}
// shtml also appears in FilterSsi, so such a file is listed under both filters.
String SharedTexts::FilterHtml() const {
    return pick(u"HTML documents (*.htm;*.html;*.shtml;*.asp)|*.htm;*.html;*.shtml;*.asp",
                u"Documents HTML (*.htm;*.html;*.shtml;*.asp)|*.htm;*.html;*.shtml;*.asp");
}
String SharedTexts::FilterAll() const {
    return pick(u"All files (*.*)|*.*", u"Tous les fichiers (*.*)|*.*");
}
// The French description holds a non-ASCII letter, which the char16_t literal stores as one UTF-16
// unit.
String SharedTexts::FilterMovie() const {
    return pick(u"Movies (*.avi;*.mov;*.mpg;*.mpeg)|*.avi;*.mov;*.mpg;*.mpeg",
                u"Vidéos (*.avi;*.mov;*.mpg;*.mpeg)|*.avi;*.mov;*.mpg;*.mpeg");
}
String SharedTexts::FilterVrml() const {
    return pick(u"VRML worlds (*.wrl)|*.wrl", u"Mondes VRML (*.wrl)|*.wrl");
}
String SharedTexts::FilterApplet() const {
    return pick(u"Java applets (*.class;*.jar)|*.class;*.jar",
                u"Applets Java (*.class;*.jar)|*.class;*.jar");
}

String SharedTexts::TitleOpenFile() const {
    return pick(u"Open a file", u"Ouvrir un fichier");
}
String SharedTexts::TitleSaveTyped() const {
    return pick(u"Save the file as", u"Enregistrer le fichier sous");
}
// An untyped save asks for a folder rather than a file name, which is why this title differs from
// TitleSaveTyped.
String SharedTexts::TitleSaveUntyped() const {
    return pick(u"Choose a folder", u"Choisir un dossier");
}
String SharedTexts::TitleSaveScript() const {
    return pick(u"Save the script as", u"Enregistrer le script sous");
}

String SharedTexts::MsgFolderExists() const {
    return pick(u"This folder already exists.", u"Ce dossier existe déjà.");
}
String SharedTexts::MsgInvalidFileName() const {
    return pick(u"This file name is not valid.", u"Ce nom de fichier n'est pas valide.");
}
String SharedTexts::MsgInvalidFolderName() const {
    return pick(u"This folder name is not valid.", u"Ce nom de dossier n'est pas valide.");
}
// The French question keeps the space before "?" that French typography uses.
String SharedTexts::MsgReplaceFile() const {
    return pick(u"This file already exists. Do you want to replace it?",
                u"Ce fichier existe déjà. Voulez-vous le remplacer ?");
}

// The access key is C in English and A in French, so a form that relies on a fixed key must check
// the current language.
String SharedTexts::CaptionCancel() const {
    return pick(u"&Cancel", u"&Annuler");
}
String SharedTexts::CaptionInsert() const {
    return pick(u"&Insert", u"&Insérer");
}
// The access key is S in English and E in French.
String SharedTexts::CaptionSave() const {
    return pick(u"&Save", u"&Enregistrer");
}
String SharedTexts::TitleNewFolder() const {
    return pick(u"New folder", u"Nouveau dossier");
}
// In French the access key falls on the f of "fichier", inside the caption rather than at its
// start.
String SharedTexts::CaptionFileName() const {
    return pick(u"&File name", u"Nom du &fichier");
}

} // namespace zova::outside
