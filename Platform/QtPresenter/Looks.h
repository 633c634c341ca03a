// How the forms model's looks become Qt's: twips to pixels, colours, fonts, captions with
// their mnemonics.
#pragma once

#include "Platform/Forms/FormControl.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

namespace zova::forms {

inline QString qs(StringView s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
inline String zs(const QString& s) {
    return String(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

// Pixels of the primary screen per inch (96 when there is no screen).
double screenDpi();
// Twips to pixels at the screen's resolution (15 twips a pixel at 96 dots an inch).
int pixels(int32_t twips);
QRect pixels(const Twips& place);

// A colour of the model: none for a colour of the system (0x800000NN), which the style
// draws; 0x00BBGGRR otherwise.
std::optional<QColor> explicitColour(int32_t colour);
int32_t modelColour(const QColor& colour);

// The font of a control or form; the old dialog faces are drawn with a sans face.
QFont qtFont(const FontSpec& font);
// Installs the substitutes of the dialog faces the forms name.
void installFontSubstitutes();

// A caption as a widget shows it: "&&" is a literal "&"; without a target for its
// mnemonic, the single "&" is dropped.
QString withoutMnemonic(const QString& caption);

} // namespace zova::forms
