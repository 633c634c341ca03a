#include "Looks.h"

#include "Platform/Forms/ImageList.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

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

namespace {

QHash<QString, QIcon>& madePictures() {
    static QHash<QString, QIcon> made;
    return made;
}

// A small picture for a name the style has none for: a rounded square in a colour of its
// own with the name's first letter.
QIcon letterIcon(const QString& name) {
    auto& made = madePictures();
    if (auto it = made.find(name); it != made.end())
        return *it;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = QColor::fromHsv(static_cast<int>(qHash(name) % 360), 150, 190);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::white);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    QString letter = name.isEmpty() ? QString("?") : name.left(1).toUpper();
    // The letter that tells the kinds apart: "ScriptMethod" shows M, "ScriptObject" O.
    for (const char* kind : {"Object", "Property", "Method", "Event", "Function"})
        if (name.endsWith(kind))
            letter = QString(kind).left(1);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    p.end();
    return made[name] = QIcon(pixmap);
}

} // namespace

void forgetPictures() {
    madePictures().clear();
}

QIcon pictureIcon(const ImageList* images, const Variant& picture) {
    if (!images || picture.isEmpty() || picture.isMissing())
        return {};
    String name;
    try {
        const ListImage& image = images->listImage(picture);
        name = image.picture().empty() ? image.key() : image.picture();
    } catch (const AutomationError&) {
        return {};
    }
    QString n = qs(name);
    QString lower = n.toLower();
    QStyle* style = QApplication::style();
    if (lower.contains("comp"))
        return style->standardIcon(QStyle::SP_ComputerIcon);
    if (lower.contains("net"))
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    if (lower.contains("download"))
        return style->standardIcon(QStyle::SP_ArrowDown);
    if (lower.contains("open"))
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    if (lower.contains("folder") || lower.contains("closed") || lower.contains("dir"))
        return style->standardIcon(QStyle::SP_DirClosedIcon);
    if (lower.contains("drive") || lower.contains("disk"))
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    if (lower.contains("file") || lower.contains("page") || lower.contains("doc") ||
        lower.contains("htm"))
        return style->standardIcon(QStyle::SP_FileIcon);
    if (lower.contains("up"))
        return style->standardIcon(QStyle::SP_FileDialogToParent);
    return letterIcon(n);
}

} // namespace zova::forms
