// The property table of ZoUrlBdr and the enumerations of its type library.
#pragma once

#include "Modules/Common/PropertyTable.h"

namespace zova::linkmoor {

const ControlTable& urlBdrProperties();

// LanguageConstants
inline constexpr int32_t urlFrench = 1;
inline constexpr int32_t urlEnglish = 2;

// FileExtensionsConstants: the file type of SaveFile.
inline constexpr int32_t urlFileHtm = 0;
inline constexpr int32_t urlFileSht = 1;
inline constexpr int32_t urlFileAsp = 2;
inline constexpr int32_t urlFileCss = 3;
inline constexpr int32_t urlFileJs = 4;
inline constexpr int32_t urlFileVbs = 5;
inline constexpr int32_t urlFileNone = 6;
inline constexpr int32_t urlFileAll = 7;
inline constexpr int32_t urlFileMap = 8;
inline constexpr int32_t urlFileImp = 9;
inline constexpr int32_t urlFileCdf = 10;

// FilterConstants: the file-type filter of the external page's browse dialog.
inline constexpr int32_t urlFtrAll = 1;
inline constexpr int32_t urlFtrApplet = 2;
inline constexpr int32_t urlFtrGlobal = 3;
inline constexpr int32_t urlFtrHtml = 4;
inline constexpr int32_t urlFtrJavaScript = 5;
inline constexpr int32_t urlFtrMovie = 6;
inline constexpr int32_t urlFtrPicture = 7;
inline constexpr int32_t urlFtrSound = 8;
inline constexpr int32_t urlFtrSsi = 9;
inline constexpr int32_t urlFtrVBScript = 10;
inline constexpr int32_t urlFtrVBScriptHelpFile = 11;
inline constexpr int32_t urlFtrVBScriptLoadPicture = 12;
inline constexpr int32_t urlFtrVBScriptTextFile = 13;
inline constexpr int32_t urlFtrMap = 13;
inline constexpr int32_t urlFtrVrml = 14;
inline constexpr int32_t urlFtrImp = 14;

} // namespace zova::linkmoor

namespace zova::linkmoor {

// The extension that a file type of FileExtensionsConstants gives a saved file, with its
// dot (".htm" for urlFileHtm); none for urlFileNone, urlFileAll and any other value. The
// save dialog's extension options carry the same indexes.
const char16_t* fileExtensionOf(int32_t fileType);

} // namespace zova::linkmoor
