#include "KeyTyping.h"

#include "FormControl.h"

#include <iconv.h>

#include <array>

namespace zova::forms {

namespace {

// The 8-bit code page's upper half as UTF-16, read once through iconv.
const std::array<char16_t, 128>& upperHalf() {
    static const std::array<char16_t, 128> table = [] {
        std::array<char16_t, 128> t{};
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1252");
        for (int i = 0; i < 128; ++i) {
            t[i] = u'?';
            if (cd == reinterpret_cast<iconv_t>(-1))
                continue;
            char in = static_cast<char>(0x80 + i);
            char out[4] = {};
            char* inp = &in;
            char* outp = out;
            size_t inLeft = 1, outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) &&
                outLeft == 2)
                t[i] = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                             (static_cast<unsigned char>(out[1]) << 8));
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
        return t;
    }();
    return table;
}

void raiseKeyPress(const EditBox& box, int16_t& key) {
    if (box.keyPress && *box.keyPress)
        (*box.keyPress)(key);
}

void insert(const EditBox& box, StringView text) {
    auto& m = box.model;
    if (m.maxLength() > 0 &&
        static_cast<int32_t>(m.text().size()) - m.selLength() + static_cast<int32_t>(text.size()) >
            m.maxLength())
        return; // the box is full: the key is refused
    m.setSelText(text);
}

// Back: the selection, or the character (a line break counts as one) before the caret.
void backspace(const EditBox& box) {
    auto& m = box.model;
    if (m.selLength() == 0) {
        int32_t start = m.selStart();
        if (start == 0)
            return;
        int32_t width =
            (start >= 2 && m.text()[start - 2] == u'\r' && m.text()[start - 1] == u'\n') ? 2 : 1;
        m.setSelStart(start - width);
        m.setSelLength(width);
    }
    m.setSelText(u"");
}

void deleteForward(const EditBox& box) {
    auto& m = box.model;
    if (m.selLength() == 0) {
        int32_t start = m.selStart();
        int32_t size = static_cast<int32_t>(m.text().size());
        if (start >= size)
            return;
        int32_t width =
            (start + 1 < size && m.text()[start] == u'\r' && m.text()[start + 1] == u'\n') ? 2 : 1;
        m.setSelLength(width);
    }
    m.setSelText(u"");
}

} // namespace

int16_t keyAsciiOf(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<int16_t>(ch);
    const auto& t = upperHalf();
    for (int i = 0; i < 128; ++i)
        if (t[i] == ch && !(i < 32 && ch == u'?'))
            return static_cast<int16_t>(0x80 + i);
    return u'?';
}

char16_t charOfKeyAscii(int16_t code) {
    auto c = static_cast<uint16_t>(code) & 0xFF;
    if (c < 0x80)
        return static_cast<char16_t>(c);
    return upperHalf()[c - 0x80];
}

void typeInto(const EditBox& box, char16_t ch) {
    if (ch == u'\r' || ch == u'\n') {
        pressKeyIn(box, vbKeyReturn);
        return;
    }
    int16_t key = keyAsciiOf(ch);
    const int16_t typed = key;
    raiseKeyPress(box, key);
    if (key == 0 || box.locked)
        return;
    char16_t c = key == typed ? ch : charOfKeyAscii(key);
    if (c == vbKeyBack) {
        backspace(box);
        return;
    }
    if (c == u'\r') {
        if (box.multiLine)
            insert(box, u"\r\n");
        return;
    }
    if (c < 0x20 && !(c == u'\t' && box.multiLine))
        return; // control characters are not text
    insert(box, StringView(&c, 1));
}

void pressKeyIn(const EditBox& box, int16_t keyCode) {
    int16_t code = keyCode;
    if (box.keyDown && *box.keyDown)
        (*box.keyDown)(code, 0);
    if (code == 0)
        return;
    auto& m = box.model;
    switch (code) {
    case vbKeyBack:
    case vbKeyReturn:
    case vbKeyEscape: {
        int16_t key = code;
        raiseKeyPress(box, key);
        if (key == 0 || box.locked)
            return;
        if (key == vbKeyBack)
            backspace(box);
        else if (key == vbKeyReturn && box.multiLine)
            insert(box, u"\r\n");
        return;
    }
    case vbKeyDelete:
        if (!box.locked)
            deleteForward(box);
        return;
    case vbKeyLeft:
        if (m.selLength() > 0)
            m.setSelStart(m.selStart());
        else if (m.selStart() > 0)
            m.setSelStart(m.selStart() - 1);
        return;
    case vbKeyRight:
        if (m.selLength() > 0)
            m.setSelStart(m.selStart() + m.selLength());
        else
            m.setSelStart(m.selStart() + 1);
        return;
    case vbKeyHome:
        m.setSelStart(0);
        return;
    case vbKeyEnd:
        m.setSelStart(static_cast<int32_t>(m.text().size()));
        return;
    default:
        return;
    }
}

} // namespace zova::forms
