#include "SharedControl.h"

#include <algorithm>

namespace zova {

namespace {

// A write to a read-only property: at run time, and in the container's design mode.
constexpr int32_t kReadOnlyAtRunTime = 393;
constexpr int32_t kReadOnlyInDesign = 394;

// The value a field holds before anything is stored: empty, 0, False or no object.
Variant emptyOf(VarType type) {
    switch (type) {
    case VarType::Integer:
        return int16_t(0);
    case VarType::Long:
        return int32_t(0);
    case VarType::Double:
        return 0.0;
    case VarType::Boolean:
        return false;
    case VarType::Object:
        return ObjectRef{};
    default:
        return String();
    }
}

// Indices of the properties with a non-zero position, in the order of that position.
std::vector<size_t> ordered(const ControlTable& table, int PropertySpec::*position) {
    std::vector<size_t> out;
    for (size_t i = 0; i < table.properties.size(); ++i)
        if (table.properties[i].*position > 0)
            out.push_back(i);
    std::stable_sort(out.begin(), out.end(), [&](size_t a, size_t b) {
        return table.properties[a].*position < table.properties[b].*position;
    });
    return out;
}

} // namespace

SharedControl::SharedControl(const ControlTable& table, const MemberTable& events)
    : Control(events), table_(table) {
    values_.reserve(table.properties.size());
    for (const auto& p : table.properties)
        values_.push_back(emptyOf(p.type));
}

size_t SharedControl::propertyIndex(StringView name) const {
    for (size_t i = 0; i < table_.properties.size(); ++i)
        if (equalsNoCase(table_.properties[i].name, name))
            return i;
    throw AutomationError(err::NotSupported);
}

Variant SharedControl::propertyGet(size_t index) const {
    const auto& p = table_.properties.at(index);
    if (p.liveRead)
        return p.liveRead();
    if (p.inInstance || !p.settings)
        return values_[index];
    return p.settings.load(controlSettings());
}

void SharedControl::propertyPut(size_t index, const Variant& value) {
    const auto& p = table_.properties.at(index);
    if (p.readOnly) {
        const bool running = !site() || site()->userMode();
        throw AutomationError(running ? kReadOnlyAtRunTime : kReadOnlyInDesign);
    }
    store(index, value);
    if (p.afterWrite)
        p.afterWrite(*this, value);
    reportChange(p.name, p.id);
}

void SharedControl::store(size_t index, const Variant& value) {
    const auto& p = table_.properties.at(index);
    Variant typed = value.convertTo(p.type);
    if (p.inInstance)
        values_[index] = typed;
    if (p.settings)
        p.settings.store(controlSettings(), typed);
}

String SharedControl::ambientFontName() const {
    return site() ? site()->ambientFontName() : String();
}

Variant SharedControl::defaultOf(const PropertySpec& p) const {
    return p.ambientFont ? Variant(ambientFontName()) : p.bagDefault;
}

void SharedControl::initProperties() {
    // The properties the bag reads first start first; the others follow in table order.
    auto order = ordered(table_, &PropertySpec::readOrder);
    for (size_t i = 0; i < table_.properties.size(); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end())
            order.push_back(i);
    for (size_t i : order) {
        const auto& p = table_.properties[i];
        if (p.ambientFont)
            store(i, ambientFontName());
        else if (!p.initial.isMissing())
            store(i, p.initial);
    }
}

void SharedControl::readProperties(const PropertyBag& bag) {
    for (size_t i : ordered(table_, &PropertySpec::readOrder)) {
        const auto& p = table_.properties[i];
        Variant def = defaultOf(p);
        store(i, p.readKey ? bag.read(p.readKey, def) : def);
    }
}

void SharedControl::writeProperties(PropertyBag& bag) {
    for (size_t i : ordered(table_, &PropertySpec::writeOrder)) {
        const auto& p = table_.properties[i];
        if (!p.writeKey)
            continue;
        Variant value =
            p.inInstance || !p.settings ? values_[i] : p.settings.load(controlSettings());
        bag.write(p.writeKey, value, defaultOf(p));
    }
}

void SharedControl::ambientChanged(StringView name) {
    if (name != u"Font")
        return;
    const String font = ambientFontName();
    if (table_.onAmbientFont)
        table_.onAmbientFont(*this, font);
    for (size_t i = 0; i < table_.properties.size(); ++i)
        if (table_.properties[i].ambientFont)
            store(i, font);
}

SizeTwips SharedControl::resize(SizeTwips) {
    return table_.fixedSize;
}

void SharedControl::terminate() {
    for (const auto& p : table_.properties)
        if (p.emptiedAtEnd && p.settings)
            p.settings.store(controlSettings(), emptyOf(p.type));
}

} // namespace zova
