#include "Pictures.h"

#include "Looks.h"

#include "Platform/Forms/ImageList.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <array>

namespace zova::forms {

namespace {

QHash<QString, QIcon>& madePictures() {
    static QHash<QString, QIcon> made;
    return made;
}

template <QStyle::StandardPixmap P> QIcon standard() {
    return QApplication::style()->standardIcon(P);
}

QIcon letterPicture(QChar letter) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = QColor::fromHsv((letter.unicode() * 47) % 360, 150, 190);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::white);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(letter));
    p.end();
    return QIcon(pixmap);
}

template <char L> QIcon letter() {
    return letterPicture(QChar(L));
}

// A painter's palette with four dabs of colour: the colour chooser.
QIcon colourPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath palette;
    palette.addEllipse(QRectF(0.5, 1.5, 15, 13));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(8.5, 8.5, 4, 3.5));
    p.setPen(QColor(120, 90, 40));
    p.setBrush(QColor(232, 206, 150));
    p.drawPath(palette.subtracted(thumb));
    p.setPen(Qt::NoPen);
    const std::array<std::pair<QPointF, QColor>, 4> dabs = {{{{4.5, 6.5}, QColor(220, 30, 30)},
                                                             {{8.0, 4.5}, QColor(240, 200, 0)},
                                                             {{11.5, 6.0}, QColor(30, 150, 40)},
                                                             {{4.5, 10.5}, QColor(30, 80, 220)}}};
    for (const auto& [at, colour] : dabs) {
        p.setBrush(colour);
        p.drawEllipse(at, 1.8, 1.8);
    }
    p.end();
    return QIcon(pixmap);
}

// The system facts control's own picture: a screen showing the sign of information.
QIcon applicationPicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(40, 44, 52));
    p.setBrush(QColor(70, 76, 88));
    p.drawRoundedRect(QRectF(1.5, 2.5, 29, 21), 3, 3);
    QLinearGradient screen(0, 5, 0, 21);
    screen.setColorAt(0, QColor(90, 160, 230));
    screen.setColorAt(1, QColor(25, 80, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(4, 5, 24, 16));
    p.setBrush(QColor(70, 76, 88));
    p.drawRect(QRectF(13, 23.5, 6, 4));
    p.drawRoundedRect(QRectF(7.5, 27, 17, 3.5), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 8.5), 1.8, 1.8);
    p.drawRoundedRect(QRectF(14.5, 11.5, 3, 7.5), 1, 1);
    p.end();
    return QIcon(pixmap);
}

struct PictureRow {
    std::u16string_view name;
    // Icons of the desktop's theme, tried in order.
    std::array<const char*, 3> themed;
    QIcon (*fallback)();
};

// Every picture that a form table names.
const std::array<PictureRow, 16> pictures = {{
    // The link wizard's files and folders.
    {u"Closed", {"folder"}, standard<QStyle::SP_DirClosedIcon>},
    {u"Open", {"folder-open"}, standard<QStyle::SP_DirOpenIcon>},
    {u"NetHood", {"network-workgroup", "network-server"}, standard<QStyle::SP_DriveNetIcon>},
    {u"HtmlFile", {"text-html"}, standard<QStyle::SP_FileIcon>},
    {u"Download", {"folder-download", "go-down"}, standard<QStyle::SP_ArrowDown>},
    {u"MyComp", {"computer"}, standard<QStyle::SP_ComputerIcon>},
    {u"TextFile", {"text-x-generic"}, standard<QStyle::SP_FileIcon>},
    {u"OtherFile", {"application-x-generic", "unknown"}, standard<QStyle::SP_FileIcon>},
    {u"Pictures", {"image-x-generic"}, standard<QStyle::SP_FileIcon>},
    // The script dialog's catalogue.
    {u"Script", {}, letter<'S'>},
    {u"ScriptObject", {}, letter<'O'>},
    {u"ScriptProperty", {}, letter<'P'>},
    {u"ScriptMethod", {}, letter<'M'>},
    // The buttons that browse for a file or a link, and the one that chooses a colour.
    {u"OpenFolder", {"document-open", "folder-open"}, standard<QStyle::SP_DirOpenIcon>},
    {u"ColorPalette",
     {"color-select", "preferences-desktop-color", "applications-graphics"},
     colourPicture},
    // The system facts control's about box.
    {u"ZoSystem.ico", {}, applicationPicture},
}};

const PictureRow* rowOf(StringView name) {
    for (const auto& row : pictures)
        if (row.name == name)
            return &row;
    return nullptr;
}

// The name under which an image list holds a picture: its picture, else its key.
String imageName(const ImageList* images, const Variant& picture) {
    if (!images || picture.isEmpty() || picture.isMissing())
        return {};
    try {
        const ListImage& image = images->listImage(picture);
        return image.picture().empty() ? image.key() : image.picture();
    } catch (const AutomationError&) {
        return {};
    }
}

} // namespace

bool knowsPicture(StringView name) {
    return rowOf(name) != nullptr;
}

QIcon namedPicture(StringView name) {
    QString key = qs(name);
    auto& made = madePictures();
    if (auto it = made.find(key); it != made.end())
        return *it;
    QIcon icon;
    if (const PictureRow* row = rowOf(name)) {
        for (const char* themed : row->themed)
            if (themed && icon.isNull())
                icon = QIcon::fromTheme(themed);
        if (icon.isNull())
            icon = row->fallback();
    } else {
        icon = letterPicture(key.isEmpty() ? QChar('?') : key.at(0).toUpper());
    }
    return made[key] = icon;
}

QIcon pictureIcon(const ImageList* images, const Variant& picture) {
    String name = imageName(images, picture);
    return name.empty() ? QIcon() : namedPicture(name);
}

void forgetPictures() {
    madePictures().clear();
}

} // namespace zova::forms
