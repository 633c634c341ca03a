// The collections of the common controls (nodes, list items, column headers, pictures,
// tabs): members counted from 1, each with an optional key that no other member has,
// reached by number or by key, with the common controls' error numbers.
#pragma once

#include "../Automation/AutomationError.h"
#include "../Automation/Variant.h"
#include "FormControl.h"
#include "MemberKey.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zova::forms {

namespace ccerr {
inline constexpr int32_t IndexOutOfBounds = 35600;
inline constexpr int32_t ElementNotFound = 35601;
inline constexpr int32_t KeyNotUnique = 35602;
inline constexpr int32_t InvalidKey = 35603;
inline constexpr int32_t ImageListNotInitialized = 35613;
} // namespace ccerr

[[noreturn]] void throwCommonControlError(int32_t number);

// A key as a caller gives it: none (omitted, Empty or ""), or a text. A number is no key.
std::optional<String> collectionKey(const Variant& key);

class CollectionMember;

// What a member asks of its collection.
class MemberIndex : public PropertyHolder {
public:
    // The member's number, 0 when it is not in the collection.
    virtual int32_t indexOf(const CollectionMember* member) const = 0;
};

// A member of a collection: its key and its number.
class CollectionMember : public PropertyHolder {
public:
    String key() const { return key_.text(); }
    bool hasKey() const { return !key_.empty(); }
    // Its number from 1; 0 once it has left its collection.
    int32_t index() const { return owner_ ? owner_->indexOf(this) : 0; }

    // Key and Index; a member adds its own.
    Variant property(StringView name, const Variant& index) const override {
        if (equalsNoCase("Key", name))
            return Variant(key());
        if (equalsNoCase("Index", name))
            return Variant(this->index());
        return PropertyHolder::property(name, index);
    }

private:
    template <class T> friend class KeyedCollection;
    MemberKey key_;
    const MemberIndex* owner_ = nullptr;
};

// A collection of T (a CollectionMember). Reached by a script as `Nodes.Count`.
template <class T> class KeyedCollection : public MemberIndex {
public:
    KeyedCollection() = default;
    KeyedCollection(const KeyedCollection&) = delete;
    KeyedCollection& operator=(const KeyedCollection&) = delete;
    ~KeyedCollection() override { clear(); }

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    const std::vector<std::shared_ptr<T>>& items() const { return items_; }

    // By number (from 1) or by key; 35600 or 35601 when there is no such member.
    T& item(const Variant& indexOrKey) const { return *at(indexOrKey); }
    std::shared_ptr<T> at(const Variant& indexOrKey) const {
        if (indexOrKey.type() == VarType::String) {
            auto found = byKey_.find(MemberKey(indexOrKey.toString()));
            if (found == byKey_.end())
                throwCommonControlError(ccerr::ElementNotFound);
            return found->second.lock();
        }
        if (!indexOrKey.isNumeric())
            throwCommonControlError(ccerr::IndexOutOfBounds);
        int32_t i = indexOrKey.toLong();
        if (i < 1 || i > count())
            throwCommonControlError(ccerr::IndexOutOfBounds);
        return items_[static_cast<size_t>(i - 1)];
    }
    T* find(StringView key) const {
        auto found = byKey_.find(MemberKey(String(key)));
        return found == byKey_.end() ? nullptr : found->second.lock().get();
    }
    int32_t indexOf(const CollectionMember* member) const override {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == member)
                return static_cast<int32_t>(i + 1);
        return 0;
    }

    // Fails before anything changes: 35603 for a key that is a number, 35602 for a key
    // already taken.
    void checkNewKey(const Variant& key) const {
        if (key.isNumeric())
            throwCommonControlError(ccerr::InvalidKey);
        if (auto k = collectionKey(key); k && byKey_.contains(MemberKey(std::move(*k))))
            throwCommonControlError(ccerr::KeyNotUnique);
    }
    // The same for a key made of shared parts (never a number).
    void checkNewKey(const MemberKey& key) const {
        if (!key.empty() && byKey_.contains(key))
            throwCommonControlError(ccerr::KeyNotUnique);
    }
    // Inserts at a number from 1 (count + 1 appends); call checkNewKey first.
    void insert(int32_t index, std::shared_ptr<T> member, const Variant& key) {
        auto k = collectionKey(key);
        insert(index, std::move(member), k ? MemberKey(std::move(*k)) : MemberKey());
    }
    void insert(int32_t index, std::shared_ptr<T> member, MemberKey key) {
        if (!key.empty()) {
            byKey_[key] = member;
            member->key_ = std::move(key);
        }
        member->owner_ = this;
        items_.insert(items_.begin() + (index - 1), std::move(member));
    }
    void remove(const T* member) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->get() == member) {
                if (member->hasKey())
                    byKey_.erase(member->key_);
                (*it)->owner_ = nullptr;
                items_.erase(it);
                return;
            }
        }
    }
    void clear() {
        for (auto& m : items_)
            m->owner_ = nullptr;
        items_.clear();
        byKey_.clear();
    }
    // Puts the members in a new order (the same members).
    void reorder(std::vector<std::shared_ptr<T>> members) { items_ = std::move(members); }

    // A step of a path such as `Nodes(2)` or `Nodes.Count`: the member, or the collection
    // itself when no index was written.
    const PropertyHolder* reach(const Variant& index) const {
        return index.isMissing() ? static_cast<const PropertyHolder*>(this) : at(index).get();
    }

    // `Count`, and `Item(n)` of a path.
    Variant property(StringView name, const Variant& index) const override {
        if (equalsNoCase("Count", name))
            return Variant(count());
        return MemberIndex::property(name, index);
    }
    const PropertyHolder* child(StringView name, const Variant& index) const override {
        if (equalsNoCase("Item", name))
            return at(index).get();
        return MemberIndex::child(name, index);
    }

private:
    std::vector<std::shared_ptr<T>> items_;
    std::unordered_map<MemberKey, std::weak_ptr<T>, MemberKeyHash> byKey_;
};

} // namespace zova::forms
