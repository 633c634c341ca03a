#include "Form.h"

#include "Buttons.h"
#include "HostedControl.h"
#include "Presenter.h"
#include "TextBox.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace zova::forms {

namespace {

// Control names are UTF-8 ("PicGénéral"); they compare without regard to ASCII case,
// byte by byte: a byte of a character beyond ASCII is never an ASCII letter.
bool sameName(std::string_view a, std::string_view b) {
    return equalsNoCase(a, b);
}

// The forms shown modally on this thread, innermost last.
thread_local std::vector<Form*> modalStack;

} // namespace

Form::Form(const FormDesign& design)
    : design_(design), caption_(design.caption), tag_(design.tag), font_(design.font),
      mousePointer_(design.mousePointer) {
    for (const auto& row : design.controls) {
        auto control = row.kind();
        control->attach(*this, row.name, row.index, row.place);
        control->setFont(font_);
        if (!row.caption.empty())
            control->setCaption(row.caption);
        for (const auto& s : row.settings)
            control->design(s.name, s.value);
        controls_.push_back(std::move(control));
    }
    for (size_t i = 0; i < controls_.size(); ++i) {
        const auto& holder = design.controls[i].container;
        if (holder.empty())
            continue;
        FormControl* c = findControl(holder, -1);
        if (!c || !c->isContainer())
            throw std::logic_error("form " + design.name + ": " + controls_[i]->displayName() +
                                   " lies in " + holder + ", which holds no controls");
        controls_[i]->setContainer(c, design.controls[i].page);
    }
}

Form::~Form() {
    for (auto& c : controls_)
        if (auto* hosted = dynamic_cast<HostedControl*>(c.get()))
            hosted->end();
}

String Form::caption() {
    ensureLoaded();
    return caption_;
}

void Form::setCaption(String caption) {
    ensureLoaded();
    caption_ = std::move(caption);
}

void Form::ensureLoaded() {
    if (loaded_ || loading_)
        return;
    loading_ = true;
    try {
        for (auto& c : controls_)
            if (auto* hosted = dynamic_cast<HostedControl*>(c.get()))
                hosted->create(font_.name);
        Form_Load();
    } catch (...) {
        loading_ = false;
        for (auto& c : controls_)
            if (auto* hosted = dynamic_cast<HostedControl*>(c.get()))
                hosted->end();
        throw;
    }
    loading_ = false;
    loaded_ = true;
}

void Form::showModal() {
    ensureLoaded();
    if (visible_)
        throw AutomationError(err::FormAlreadyShown, u"Form already displayed; can't show modally");
    auto keep = weak_from_this().lock(); // a handler may unload the form and empty its slot
    Form* parent = modalStack.empty() ? nullptr : modalStack.back();
    visible_ = true;
    modalStack.push_back(this);
    struct Pop {
        ~Pop() { modalStack.pop_back(); }
    } pop;
    activate();
    try {
        if (visible_)
            presenter().runModal(*this);
    } catch (...) {
        visible_ = false; // the presenter could not show it
        throw;
    }
    visible_ = false;
    if (parent && parent->visible_)
        parent->activate();
}

void Form::activate() {
    runHandler([this] { Form_Activate(); });
    if (visible_ && !active_)
        giveInitialFocus();
}

std::vector<FormControl*> Form::tabOrder() const {
    std::vector<FormControl*> order;
    for (const auto& c : controls_)
        order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](FormControl* a, FormControl* b) {
        return a->tabIndex() >= 0 && (b->tabIndex() < 0 || a->tabIndex() < b->tabIndex());
    });
    return order;
}

void Form::giveInitialFocus() {
    std::vector<FormControl*> order = tabOrder();
    // The first control that takes input; where every one is locked, the first at all.
    auto first = std::find_if(order.begin(), order.end(), [](FormControl* c) {
        return c->canTakeFocus() && c->usable() && c->takesInput();
    });
    if (first == order.end())
        first = std::find_if(order.begin(), order.end(),
                             [](FormControl* c) { return c->canTakeFocus() && c->usable(); });
    if (first != order.end())
        runHandler([this, c = *first] { moveFocusByKeyboard(c); });
}

void Form::moveFocusByKeyboard(FormControl* to) {
    if (to && active_ != to)
        to->selectForKeyboardFocus();
    moveFocus(to);
}

void Form::moveFocus(FormControl* to) {
    if (active_ == to)
        return;
    FormControl* from = active_;
    active_ = to;
    if (from && from->onLostFocus)
        from->onLostFocus();
    if (to && active_ == to && to->onGotFocus)
        to->onGotFocus();
}

void Form::hide() {
    ensureLoaded();
    visible_ = false;
}

bool Form::unload(int16_t mode) {
    if (loaded_) {
        int16_t cancel = 0;
        Form_QueryUnload(cancel, mode);
        if (cancel)
            return false;
        Form_Unload(cancel);
        if (cancel)
            return false;
        visible_ = false;
        loaded_ = false;
        active_ = nullptr;
        for (auto& c : controls_)
            if (auto* hosted = dynamic_cast<HostedControl*>(c.get()))
                hosted->end();
    }
    if (auto release = std::move(release_)) {
        release_ = nullptr;
        auto keep = weak_from_this().lock();
        release();
    }
    return true;
}

FormControl* Form::findControl(std::string_view name, int16_t index) const {
    for (const auto& c : controls_)
        if (c->index() == index && sameName(c->name(), name))
            return c.get();
    return nullptr;
}

FormControl* Form::findWritten(std::string_view written) const {
    auto open = written.find('(');
    if (open == std::string_view::npos)
        return findControl(written, -1);
    if (written.back() != ')')
        return nullptr;
    int index = 0;
    auto digits = written.substr(open + 1, written.size() - open - 2);
    if (digits.empty() || digits.size() > 4)
        return nullptr;
    for (char d : digits) {
        if (d < '0' || d > '9')
            return nullptr;
        index = index * 10 + (d - '0');
    }
    return findControl(written.substr(0, open), static_cast<int16_t>(index));
}

FormControl* Form::defaultButton(bool cancel) const {
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()))
            if ((cancel ? b->isCancel() : b->isDefault()) && b->usable())
                return b;
    return nullptr;
}

void Form::applyFontName(const String& fontName) {
    font_.name = fontName;
    for (auto& c : controls_)
        c->setFontName(fontName);
}

void Form::applyFrenchCaptions() {
    showsFrench_ = true;
    for (const auto& f : design_.french) {
        if (f.control.empty()) {
            caption_ = f.caption;
            continue;
        }
        FormControl* c = findControl(f.control, f.index);
        if (!c)
            throw std::logic_error("form " + name() + " has no control " + f.control);
        if (f.tab >= 0)
            c->setTabCaption(f.tab, f.caption);
        else
            c->setCaption(f.caption);
    }
}

Variant Form::property(StringView name, const Variant& index) const {
    if (equalsNoCase("Caption", name))
        return Variant(caption_);
    if (equalsNoCase("Tag", name))
        return Variant(tag_);
    if (equalsNoCase("Name", name))
        return Variant(fromUtf8(design_.name));
    if (equalsNoCase("Visible", name))
        return Variant(visible_);
    if (equalsNoCase("FontName", name))
        return Variant(font_.name);
    if (equalsNoCase("MousePointer", name))
        return Variant(mousePointer_);
    if (equalsNoCase("Width", name))
        return Variant(design_.width);
    if (equalsNoCase("Height", name))
        return Variant(design_.height);
    return PropertyHolder::property(name, index);
}

namespace {

std::mutex registryLock;
std::vector<const FormDesign*>& registry() {
    static std::vector<const FormDesign*> r;
    return r;
}

} // namespace

std::vector<const FormDesign*> registeredForms() {
    std::lock_guard lock(registryLock);
    return registry();
}

FormRegistration::FormRegistration(const FormDesign& design) : design_(&design) {
    std::lock_guard lock(registryLock);
    registry().push_back(design_);
}

FormRegistration::~FormRegistration() {
    std::lock_guard lock(registryLock);
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), design_), r.end());
}

std::vector<std::string> checkFormDesign(const FormDesign& design) {
    std::vector<std::string> problems;
    auto where = [&](const std::string& what) { problems.push_back(design.name + ": " + what); };
    if (design.name.empty())
        where("the form has no name");
    std::set<std::pair<std::string, int>> seen;
    std::map<std::string, bool> arrays; // name -> is an array
    for (const auto& row : design.controls) {
        std::string key = toUtf8(toLowerAscii(fromUtf8(row.name)));
        if (row.name.empty())
            where("a control has no name");
        if (!seen.insert({key, row.index}).second) {
            std::string named = row.name;
            if (row.index >= 0)
                named.append("(").append(std::to_string(row.index)).append(")");
            where("two controls are named " + named);
        }
        auto [it, fresh] = arrays.try_emplace(key, row.index >= 0);
        if (!fresh && it->second != (row.index >= 0))
            where(row.name + " is both a control and a control array");
        if (!row.kind)
            where(row.name + " has no kind");
    }
    // Build the form's controls to ask them what they are.
    for (const auto& row : design.controls) {
        if (!row.kind)
            continue;
        auto control = row.kind();
        if (!row.caption.empty() && !control->hasCaption())
            where(row.name + " (" + control->kindName() + ") has no caption to design");
        try {
            for (const auto& s : row.settings)
                control->design(s.name, s.value);
        } catch (const AutomationError& e) {
            where(row.name + ": " + toUtf8(e.description()));
        }
        const std::string page = row.name + " lies on page " + std::to_string(row.page);
        if (row.container.empty()) {
            if (row.page >= 0)
                where(page + " of the form, which has no pages");
            continue;
        }
        auto holder = std::find_if(
            design.controls.begin(), design.controls.end(),
            [&](const ControlDesign& c) { return c.index < 0 && sameName(c.name, row.container); });
        if (holder == design.controls.end()) {
            where(row.name + " lies in " + row.container + ", which the form has not");
            continue;
        }
        if (!holder->kind)
            continue;
        auto container = holder->kind();
        try {
            for (const auto& s : holder->settings)
                container->design(s.name, s.value);
        } catch (const AutomationError&) {
            // Reported with the container's own row.
        }
        if (!container->isContainer())
            where(row.name + " lies in " + row.container + ", which holds no controls");
        else if (container->pageCount() == 0 && row.page >= 0)
            where(page + " of " + row.container + ", which has no pages");
        else if (container->pageCount() > 0 && row.page < 0)
            where(row.name + " lies in " + row.container + " on no page");
        else if (row.page >= container->pageCount())
            where(page + " of " + row.container + ", which has " +
                  std::to_string(container->pageCount()) + " pages");
    }
    for (const auto& f : design.french) {
        if (f.caption.empty())
            where("an empty French caption for " + (f.control.empty() ? "the form" : f.control));
        if (f.control.empty())
            continue;
        auto row = std::find_if(design.controls.begin(), design.controls.end(),
                                [&](const ControlDesign& c) {
                                    return c.index == f.index && sameName(c.name, f.control);
                                });
        if (row == design.controls.end()) {
            where("a French caption for " + f.control + ", which the form has not");
            continue;
        }
        if (f.tab < 0 && (row->caption.empty() || !row->kind || !row->kind()->hasCaption()))
            where("a French caption for " + f.control + ", which has no designed caption");
    }
    return problems;
}

} // namespace zova::forms
