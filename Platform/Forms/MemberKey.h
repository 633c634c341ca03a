// The key of a collection member, kept so that long keys which extend one another share
// what they have in common: a key is the text of a chain of shared parts followed by a
// tail of its own. The keys of a deep tree (each a folder path) so take room in
// proportion to their number, not to the sum of their lengths.
#pragma once

#include "../Automation/Strings.h"

#include <cstdint>
#include <memory>

namespace zova::forms {

// One shared part of keys: the text of the parts before it, then its own.
class KeyPart {
public:
    KeyPart(std::shared_ptr<const KeyPart> before, String text);
    ~KeyPart();
    KeyPart(const KeyPart&) = delete;
    KeyPart& operator=(const KeyPart&) = delete;

    size_t length() const { return length_; }
    uint64_t hash() const { return hash_; }
    // Appends the whole text, the earlier parts first.
    void appendTo(String& out) const;

private:
    // Released without recursion by the destructor (a chain may be thousands long).
    mutable std::shared_ptr<const KeyPart> before_;
    String text_;
    size_t length_ = 0;
    uint64_t hash_ = 0;
};

class MemberKey {
public:
    MemberKey() = default;
    explicit MemberKey(String whole);
    MemberKey(std::shared_ptr<const KeyPart> before, String tail);

    bool empty() const { return length() == 0; }
    size_t length() const { return (before_ ? before_->length() : 0) + tail_.size(); }
    uint64_t hash() const { return hash_; }
    String text() const;
    bool operator==(const MemberKey& other) const;

private:
    std::shared_ptr<const KeyPart> before_;
    String tail_;
    uint64_t hash_ = 0;
};

struct MemberKeyHash {
    size_t operator()(const MemberKey& key) const noexcept { return key.hash(); }
};

} // namespace zova::forms
