// Reads the screen an X server keeps in a file (Xvfb -fbdir: a window dump, XWD, of the
// whole screen) as a person sees it, for the X-server flows.
//
//   ScreenFile FILE size                         the screen's width and height
//   ScreenFile FILE colours X Y WIDTH HEIGHT     how many colours the rectangle shows
//   ScreenFile FILE count RRGGBB X Y WIDTH HEIGHT   how many of its pixels are that colour
//   ScreenFile FILE png OUT [X Y WIDTH HEIGHT]   the screen, or the rectangle, as a PNG file
//
// A rectangle is cut to the screen. A file that is no screen of a true-colour X server
// ends the program with status 2 and a line that says what it holds.
#include <QImage>
#include <QRect>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The fields of the dump's header, each four bytes, most significant first.
enum Field : size_t {
    HeaderSize,
    FileVersion,
    PixmapFormat,
    PixmapDepth,
    PixmapWidth,
    PixmapHeight,
    XOffset,
    ByteOrder,
    BitmapUnit,
    BitmapBitOrder,
    BitmapPad,
    BitsPerPixel,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    BitsPerRgb,
    ColormapEntries,
    ColourCount,
    FieldCount = 25
};

constexpr uint32_t dumpVersion = 7;
constexpr uint32_t zPixmap = 2;
constexpr uint32_t trueColour = 4;
constexpr uint32_t directColour = 5;
constexpr size_t colourEntrySize = 12;

struct Screen {
    int width = 0;
    int height = 0;
    QImage image;
};

uint32_t bigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]};
}

// The value of a pixel's channel under its mask, scaled to eight bits.
int channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    uint32_t top = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}

Screen readScreen(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < FieldCount * 4)
        throw std::runtime_error(path + " is too short for a window dump");
    auto field = [&](Field f) { return bigEndian(bytes, f * 4); };
    if (field(FileVersion) != dumpVersion || field(PixmapFormat) != zPixmap)
        throw std::runtime_error(path + " is not a window dump (XWD version 7, Z pixmap)");
    uint32_t visual = field(VisualClass), bits = field(BitsPerPixel);
    if ((visual != trueColour && visual != directColour) || (bits != 32 && bits != 24))
        throw std::runtime_error(path + " holds " + std::to_string(bits) +
                                 "-bit pixels of visual class " + std::to_string(visual) +
                                 ", not 24 or 32-bit true colour");
    Screen s;
    s.width = static_cast<int>(field(PixmapWidth));
    s.height = static_cast<int>(field(PixmapHeight));
    uint64_t line = field(BytesPerLine);
    uint64_t start = field(HeaderSize) + uint64_t{field(ColourCount)} * colourEntrySize;
    if (s.width <= 0 || s.height <= 0 || line < uint64_t(s.width) * bits / 8 ||
        start + line * uint64_t(s.height) > bytes.size())
        throw std::runtime_error(path + " holds fewer pixels than its header says");
    bool mostFirst = field(ByteOrder) != 0;
    uint32_t red = field(RedMask), green = field(GreenMask), blue = field(BlueMask);
    size_t step = bits / 8;
    s.image = QImage(s.width, s.height, QImage::Format_RGB32);
    for (int y = 0; y < s.height; ++y) {
        const unsigned char* row = bytes.data() + start + line * uint64_t(y);
        auto* out = reinterpret_cast<QRgb*>(s.image.scanLine(y));
        for (int x = 0; x < s.width; ++x) {
            const unsigned char* p = row + step * size_t(x);
            uint32_t pixel = 0;
            for (size_t i = 0; i < step; ++i)
                pixel |= uint32_t{p[mostFirst ? i : step - 1 - i]} << (8 * (step - 1 - i));
            out[x] = qRgb(channel(pixel, red), channel(pixel, green), channel(pixel, blue));
        }
    }
    return s;
}

int number(const std::string& text) {
    size_t used = 0;
    int value = std::stoi(text, &used);
    if (used != text.size())
        throw std::invalid_argument(text);
    return value;
}

QRect rectangle(const Screen& s, char** args) {
    QRect r(number(args[0]), number(args[1]), number(args[2]), number(args[3]));
    return r.intersected(QRect(0, 0, s.width, s.height));
}

int usage() {
    std::cerr << "usage: ScreenFile FILE size | colours X Y W H | count RRGGBB X Y W H"
                 " | png OUT [X Y W H]\n";
    return 64;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    std::string verb = argv[2];
    Screen s;
    try {
        s = readScreen(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "ScreenFile: " << e.what() << '\n';
        return 2;
    }
    try {
        if (verb == "size" && argc == 3) {
            std::cout << s.width << ' ' << s.height << '\n';
        } else if (verb == "colours" && argc == 7) {
            QRect r = rectangle(s, argv + 3);
            std::set<QRgb> seen;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    seen.insert(s.image.pixel(x, y));
            std::cout << seen.size() << '\n';
        } else if (verb == "count" && argc == 8) {
            std::string hex = argv[3];
            size_t used = 0;
            unsigned long colour = std::stoul(hex, &used, 16);
            if (hex.size() != 6 || used != 6)
                return usage();
            QRect r = rectangle(s, argv + 4);
            long count = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += (s.image.pixel(x, y) & 0xFFFFFF) == colour;
            std::cout << count << '\n';
        } else if (verb == "png" && (argc == 4 || argc == 8)) {
            QImage shown = argc == 8 ? s.image.copy(rectangle(s, argv + 4)) : s.image;
            if (!shown.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
                std::cerr << "ScreenFile: cannot write " << argv[3] << '\n';
                return 1;
            }
        } else {
            return usage();
        }
    } catch (const std::logic_error&) {
        return usage();
    }
    return 0;
}
