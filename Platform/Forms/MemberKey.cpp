#include "MemberKey.h"

#include <utility>
#include <vector>

namespace zova::forms {

namespace {

// A polynomial hash over the UTF-16 units, so that the hash of a text joined from two
// is made from theirs: hash(a + b) = hash(a) * base^|b| + hash(b) (modulo 2^64).
constexpr uint64_t base = 0x100000001B3ull;

uint64_t hashOf(StringView text) {
    uint64_t h = 0;
    for (char16_t unit : text)
        h = h * base + unit;
    return h;
}

uint64_t power(uint64_t n) {
    uint64_t result = 1, square = base;
    for (; n; n >>= 1, square *= square)
        if (n & 1)
            result *= square;
    return result;
}

uint64_t joined(uint64_t before, StringView text) {
    return before * power(text.size()) + hashOf(text);
}

} // namespace

KeyPart::KeyPart(std::shared_ptr<const KeyPart> before, String text)
    : before_(std::move(before)), text_(std::move(text)) {
    length_ = (before_ ? before_->length_ : 0) + text_.size();
    hash_ = joined(before_ ? before_->hash_ : 0, text_);
}

KeyPart::~KeyPart() {
    // Each part that only this chain holds goes here, one after another.
    std::shared_ptr<const KeyPart> next = std::move(before_);
    while (next && next.use_count() == 1) {
        std::shared_ptr<const KeyPart> after = std::move(next->before_);
        next = std::move(after);
    }
}

void KeyPart::appendTo(String& out) const {
    std::vector<const KeyPart*> parts;
    for (const KeyPart* p = this; p; p = p->before_.get())
        parts.push_back(p);
    out.reserve(out.size() + length_);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        out += (*it)->text_;
}

MemberKey::MemberKey(String whole) : tail_(std::move(whole)), hash_(hashOf(tail_)) {}

MemberKey::MemberKey(std::shared_ptr<const KeyPart> before, String tail)
    : before_(std::move(before)), tail_(std::move(tail)) {
    hash_ = joined(before_ ? before_->hash() : 0, tail_);
}

String MemberKey::text() const {
    String out;
    if (before_)
        before_->appendTo(out);
    return out + tail_;
}

bool MemberKey::operator==(const MemberKey& other) const {
    return hash_ == other.hash_ && length() == other.length() && text() == other.text();
}

} // namespace zova::forms
