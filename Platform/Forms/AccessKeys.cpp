#include "AccessKeys.h"

#include "Form.h"
#include "StaticControls.h"

#include <algorithm>
#include <map>

namespace zova::forms {

namespace {

bool leadsOn(const FormControl& c) {
    return dynamic_cast<const Label*>(&c) || dynamic_cast<const Frame*>(&c);
}

// The place of a control on the form, in twips.
Twips onForm(const FormControl& c) {
    Twips place = c.place();
    for (const FormControl* holder = c.container(); holder; holder = holder->container()) {
        place.left += holder->place().left;
        place.top += holder->place().top;
    }
    return place;
}

bool holds(const FormControl& frame, const FormControl& c) {
    for (const FormControl* holder = c.container(); holder; holder = holder->container())
        if (holder == &frame)
            return true;
    return false;
}

// A field lies beside its label: on the label's line to its right, or just under it, the
// two overlapping across.
bool besideLabel(const FormControl& label, const FormControl& field) {
    constexpr int32_t gapUnder = 360;
    const Twips l = onForm(label), f = onForm(field);
    const bool acrossOverlap = f.left < l.left + l.width && l.left < f.left + f.width;
    const bool onItsLine = f.top < l.top + l.height && l.top < f.top + f.height;
    if (onItsLine)
        return f.left >= l.left;
    return f.top > l.top && f.top - (l.top + l.height) <= gapUnder && acrossOverlap;
}

// The tabbed dialog pages a control lies on, innermost first.
std::vector<std::pair<const FormControl*, int16_t>> pagesOf(const FormControl& c) {
    std::vector<std::pair<const FormControl*, int16_t>> pages;
    for (const FormControl* at = &c; at->container(); at = at->container())
        if (at->page() >= 0)
            pages.emplace_back(at->container(), at->page());
    return pages;
}

// Two controls on different pages of one tabbed dialog are never seen together.
bool seenTogether(const FormControl& a, const FormControl& b) {
    for (const auto& [tabs, page] : pagesOf(a))
        for (const auto& [otherTabs, otherPage] : pagesOf(b))
            if (tabs == otherTabs && page != otherPage)
                return false;
    return true;
}

std::string keyText(char16_t key) {
    return toUtf8(String(1, key));
}

} // namespace

std::optional<char16_t> accessKey(StringView caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return toLowerAscii(caption[i + 1]);
    }
    return std::nullopt;
}

FormControl* accessKeyField(const Form& form, const FormControl& label) {
    if (!leadsOn(label))
        return nullptr;
    const std::vector<FormControl*> order = form.tabOrder();
    auto at = std::find(order.begin(), order.end(), &label);
    auto next = std::find_if(at == order.end() ? at : at + 1, order.end(),
                             [](FormControl* c) { return c->canTakeFocus(); });
    return next == order.end() ? nullptr : *next;
}

std::vector<std::string> accessKeyProblems(const Form& form) {
    std::vector<std::string> problems;
    auto where = [&](const std::string& what) { problems.push_back(form.name() + ": " + what); };
    std::vector<std::pair<const FormControl*, char16_t>> keyed;
    for (const auto& c : form.controls()) {
        if (!c->hasCaption())
            continue;
        auto key = accessKey(c->caption());
        if (!key)
            continue;
        for (const auto& [other, otherKey] : keyed)
            if (otherKey == *key && seenTogether(*other, *c))
                where(other->displayName() + " \"" + toUtf8(other->caption()) + "\" and " +
                      c->displayName() + " \"" + toUtf8(c->caption()) + "\" share the key " +
                      keyText(*key));
        keyed.emplace_back(c.get(), *key);
        if (!leadsOn(*c))
            continue;
        const std::string named = c->displayName() + " \"" + toUtf8(c->caption()) + "\"";
        FormControl* field = accessKeyField(form, *c);
        if (!field)
            where(named + " leads to no field");
        else if (dynamic_cast<const Frame*>(c.get()) ? !holds(*c, *field)
                                                     : !besideLabel(*c, *field))
            where(named + " leads to " + field->displayName() + ", which does not lie beside it");
    }
    return problems;
}

} // namespace zova::forms
