#include "FormControl.h"

#include "Form.h"

#include <charconv>

namespace zova::forms {

namespace {

[[noreturn]] void noSuchProperty(StringView name) {
    throw AutomationError(err::NotSupported,
                          u"Object doesn't support this property or method: " + String(name));
}

bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}

} // namespace

Variant PropertyHolder::property(StringView name, const Variant&) const {
    noSuchProperty(name);
}

const PropertyHolder* PropertyHolder::child(StringView name, const Variant&) const {
    noSuchProperty(name);
}

Variant readPropertyPath(const PropertyHolder& holder, std::string_view path) {
    const PropertyHolder* at = &holder;
    while (true) {
        size_t dot = std::string_view::npos;
        int depth = 0;
        bool quoted = false;
        for (size_t i = 0; i < path.size(); ++i) {
            char c = path[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '(')
                ++depth;
            else if (!quoted && c == ')')
                --depth;
            else if (!quoted && depth == 0 && c == '.') {
                dot = i;
                break;
            }
        }
        std::string_view step = path.substr(0, dot);
        std::string_view name = step;
        Variant index = Variant::missing();
        if (auto open = step.find('('); open != std::string_view::npos) {
            if (step.back() != ')')
                throw AuthorError("bad property path " + std::string(path));
            name = step.substr(0, open);
            std::string_view inner = step.substr(open + 1, step.size() - open - 2);
            if (inner.size() >= 2 && inner.front() == '"' && inner.back() == '"') {
                index = Variant(fromUtf8(inner.substr(1, inner.size() - 2)));
            } else {
                int32_t n = 0;
                auto [end, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), n);
                if (ec != std::errc() || end != inner.data() + inner.size())
                    throw AuthorError("bad index in " + std::string(step));
                index = Variant(n);
            }
        }
        if (name.empty())
            throw AuthorError("bad property path " + std::string(path));
        if (dot == std::string_view::npos)
            return at->property(fromUtf8(name), index);
        at = at->child(fromUtf8(name), index);
        path = path.substr(dot + 1);
    }
}

std::string FormControl::displayName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

bool FormControl::usable() const {
    for (const FormControl* c = this; c; c = c->container())
        if (!c->enabled() || !c->visible())
            return false;
    return true;
}

String FormControl::caption() const {
    noSuchProperty(u"Caption");
}
void FormControl::setCaption(String) {
    noSuchProperty(u"Caption");
}
void FormControl::setTabCaption(int32_t, String) {
    noSuchProperty(u"Tabs");
}

void FormControl::setFocus() {
    if (!form_ || !form_->visible() || !usable() || !canTakeFocus())
        throw AutomationError(err::InvalidCall);
    form_->moveFocus(this);
}

bool FormControl::hasFocus() const {
    return form_ && form_->activeControl() == this;
}

Variant FormControl::property(StringView name, const Variant& index) const {
    if (is(name, "Name"))
        return Variant(fromUtf8(name_));
    if (is(name, "Index"))
        return index_ < 0 ? throw AutomationError(err::NotAnArray, u"Object not an array")
                          : Variant(index_);
    if (is(name, "Enabled"))
        return Variant(enabled_);
    if (is(name, "Visible"))
        return Variant(visible_);
    if (is(name, "Tag"))
        return Variant(tag_);
    if (is(name, "FontName"))
        return Variant(font_.name);
    if (is(name, "ForeColor"))
        return Variant(foreColor_);
    if (is(name, "BackColor"))
        return Variant(backColor_);
    if (is(name, "Left"))
        return Variant(place_.left);
    if (is(name, "Top"))
        return Variant(place_.top);
    if (is(name, "Width"))
        return Variant(place_.width);
    if (is(name, "Height"))
        return Variant(place_.height);
    if (is(name, "TabIndex"))
        return Variant(static_cast<int16_t>(tabIndex_));
    if (hasCaption() && is(name, "Caption"))
        return Variant(caption());
    return PropertyHolder::property(name, index);
}

void FormControl::design(StringView setting, const Variant& value) {
    if (is(setting, "Enabled"))
        enabled_ = value.toBool();
    else if (is(setting, "Visible"))
        visible_ = value.toBool();
    else if (is(setting, "Tag"))
        tag_ = value.toString();
    else if (is(setting, "ForeColor"))
        foreColor_ = value.toLong();
    else if (is(setting, "BackColor"))
        backColor_ = value.toLong();
    else if (is(setting, "TabIndex"))
        tabIndex_ = value.toLong();
    else if (hasCaption() && is(setting, "Caption"))
        setCaption(value.toString());
    else
        noSuchProperty(setting);
}

void FormControl::unsupported(const char* action) const {
    throw AuthorError(std::string("a ") + kindName() + " cannot take the action " + action + " (" +
                      displayName() + ")");
}

void FormControl::authorSet(const Variant&) {
    unsupported("set");
}
void FormControl::typeChar(char16_t) {
    unsupported("type");
}
void FormControl::pressKey(int16_t) {
    unsupported("key");
}
void FormControl::selectText(int32_t, int32_t) {
    unsupported("select");
}
void FormControl::pick(const Variant&) {
    unsupported("pick");
}
void FormControl::click() {
    unsupported("click");
}
void FormControl::dblClick() {
    unsupported("dblclick");
}
void FormControl::check(int16_t) {
    unsupported("check");
}
void FormControl::selectNodePath(const std::vector<String>&) {
    unsupported("node");
}
void FormControl::dblClickNode(const std::vector<String>&) {
    unsupported("dblnode");
}
void FormControl::switchTab(int32_t) {
    unsupported("tab");
}
void FormControl::spin(bool) {
    unsupported("spin");
}

void FormControl::attach(Form& form, std::string name, int16_t index, Twips place) {
    form_ = &form;
    name_ = std::move(name);
    index_ = index;
    place_ = place;
}

void FormControl::takeFocusForAuthor() {
    if (form_ && canTakeFocus() && usable() && form_->activeControl() != this)
        form_->moveFocus(this);
}

bool FormControl::pressedDialogButton(int16_t keyCode) {
    if (!form_ || (keyCode != vbKeyReturn && keyCode != vbKeyEscape))
        return false;
    FormControl* button = form_->defaultButton(keyCode == vbKeyEscape);
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace zova::forms
