#include "Looks.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zova::forms {

double screenDpi() {
    if (auto* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

int pixels(int32_t twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * screenDpi() / 1440.0));
}

QRect pixels(const Twips& place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

std::optional<QColor> explicitColour(int32_t colour) {
    if (colour & static_cast<int32_t>(0x80000000))
        return std::nullopt;
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t modelColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void installFontSubstitutes() {
    const QStringList sans = {"Nimbus Sans", "Liberation Sans", "Arial", "DejaVu Sans"};
    for (const char* face :
         {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial", "Helvetica", "System"})
        QFont::insertSubstitutions(face, sans);
    QFont::insertSubstitutions("Courier New", {"Nimbus Mono PS", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Courier", {"Nimbus Mono PS", "DejaVu Sans Mono"});
}

QFont qtFont(const FontSpec& face) {
    QFont font(qs(face.name));
    font.setPointSizeF(face.size > 0 ? face.size : 8.25);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    return font;
}

QString withoutMnemonic(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                out += u'&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace zova::forms
