// A form: declared once as a table of its controls with its French captions apart, its
// window settings as data, and its handlers as plain member functions of the class that
// derives from Form. The life of a form: created (Form_Initialize), loaded at the first
// access to a control or at the show (Form_Load), shown modally (Form_Activate), hidden,
// asked to close (Form_QueryUnload), unloaded (Form_Unload).
#pragma once

#include "FormControl.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zova::forms {

// Creates one control of a kind: `make<TextBox>`.
using ControlFactory = std::unique_ptr<FormControl> (*)();
template <class C> std::unique_ptr<FormControl> make() {
    return std::make_unique<C>();
}

// A designed setting of a control: ("Enabled", false), ("Sorted", true), ("List", "VBScript"),
// ("ProgID", "ZovaRfc.ZoRfc"). Applied in order, silently.
struct DesignSetting {
    String name;
    Variant value;
};

// One row of a form's table.
struct ControlDesign {
    ControlFactory kind;
    std::string name;
    std::string container; // empty: the form itself
    Twips place;
    String caption; // as designed, in English; empty when none
    std::vector<DesignSetting> settings = {};
    int16_t index = -1; // the index in a control array, -1 for none
    // The page of the tabbed dialog that holds the control, from 0; -1 for a control that
    // no tabbed dialog holds.
    int16_t page = -1;
};

// One French caption, applied at load when the language is French. An empty control name
// is the form's own caption; a tab from 0 up is that tab's caption of a tab control.
struct FrenchCaption {
    std::string control;
    String caption;
    int16_t index = -1;
    int16_t tab = -1;
};

enum class BorderStyle : int16_t { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class StartUpPosition : int16_t {
    Manual = 0,
    CenterOwner = 1,
    CenterScreen = 2,
    WindowsDefault = 3
};

struct FormDesign {
    std::string name; // the class name: "frmJscFor"
    String caption;
    int32_t width = 0; // client area, twips
    int32_t height = 0;
    std::vector<ControlDesign> controls;
    std::vector<FrenchCaption> french = {};
    BorderStyle border = BorderStyle::FixedDialog;
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = false;
    StartUpPosition startUp = StartUpPosition::CenterScreen;
    String tag = {};
    FontSpec font = {};
    int16_t mousePointer = 0;
};

// Unload modes, as Form_QueryUnload receives them.
inline constexpr int16_t vbFormControlMenu = 0;
inline constexpr int16_t vbFormCode = 1;
inline constexpr int16_t vbAppWindows = 2;
inline constexpr int16_t vbAppTaskManager = 3;

class Form : public PropertyHolder, public std::enable_shared_from_this<Form> {
public:
    explicit Form(const FormDesign& design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() override;

    const FormDesign& formDesign() const { return design_; }
    const std::string& name() const { return design_.name; }

    // Window data. Reading or writing the caption loads the form, as any access does.
    String caption();
    void setCaption(String caption);
    const String& tag() const { return tag_; }
    void setTag(String tag) { tag_ = std::move(tag); }
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font) { font_ = std::move(font); }
    int16_t mousePointer() const { return mousePointer_; }
    void setMousePointer(int16_t pointer) { mousePointer_ = pointer; }

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    // Runs the load step once, unless the form is loaded or loading.
    void ensureLoaded();

    // Shows the form modally with no owner; returns when the form is hidden. 400 when it
    // is shown already.
    void showModal();
    // Hides the form; a modal show returns.
    void hide();
    // Asks the form to close (Form_QueryUnload, then Form_Unload); false when a handler
    // refused. An unloaded form is hidden, its hosted controls end, its single-instance
    // slot is emptied.
    bool unload(int16_t mode = vbFormCode);
    // The close box.
    bool close() { return unload(vbFormControlMenu); }

    // The control that has the focus, if any.
    FormControl* activeControl() const { return active_; }
    // Every control in the tab order: by TabIndex, then those without one as the table
    // lists them.
    std::vector<FormControl*> tabOrder() const;

    // Every control, in the order of the table.
    const std::vector<std::unique_ptr<FormControl>>& controls() const { return controls_; }
    // By name (without regard to case) and array index; none when absent.
    FormControl* findControl(std::string_view name, int16_t index = -1) const;
    // "CRunAt(0)" or "cmdOk"; none when absent or badly written.
    FormControl* findWritten(std::string_view written) const;
    // The button that Enter or Escape presses, if the form has an enabled one.
    FormControl* defaultButton(bool cancel) const;

    // Gives every control the font name (the font step of a dialog's load).
    void applyFontName(const String& fontName);
    // Sets the French captions of the table; the form shows French from then on, and so
    // do the system dialogs it opens.
    void applyFrenchCaptions();
    bool showsFrench() const { return showsFrench_; }

    // Properties by name for `print Caption` / `print Tag`.
    Variant property(StringView name, const Variant& index) const override;

    // The single-instance slot that holds the form; the unload empties it.
    void setReleaseHook(std::function<void()> hook) { release_ = std::move(hook); }

    // Called by FormControl::setFocus.
    // The focus as the keyboard moves it (tab order, a form's first control).
    void moveFocusByKeyboard(FormControl* to);
    void moveFocus(FormControl* to);

protected:
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) {}
    virtual void Form_Unload(int16_t& /*Cancel*/) {}

private:
    template <class F> friend class SingleInstance;
    void initializeInstance() { Form_Initialize(); }
    void activate();
    void giveInitialFocus();

    const FormDesign& design_;
    std::vector<std::unique_ptr<FormControl>> controls_;
    String caption_;
    bool showsFrench_ = false;
    String tag_;
    FontSpec font_;
    int16_t mousePointer_ = 0;
    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    FormControl* active_ = nullptr;
    std::function<void()> release_;
};

// A typed handle on a control of a form, declared as a member of the form's class:
// `Ctl<TextBox> CFor{this, "CFor"};`. Using it loads the form, as touching a control does.
// `wire()` reaches the control without loading, to connect handlers in the constructor.
template <class C> class Ctl {
public:
    Ctl(Form* form, std::string_view name, int16_t index = -1) : form_(form) {
        control_ = dynamic_cast<C*>(form->findControl(name, index));
        if (!control_)
            throw std::logic_error("form " + form->name() + " has no control " + std::string(name) +
                                   " of that kind");
    }
    C* operator->() const {
        form_->ensureLoaded();
        return control_;
    }
    C& operator*() const {
        form_->ensureLoaded();
        return *control_;
    }
    C& wire() const { return *control_; }

private:
    Form* form_;
    C* control_;
};

// A control array: `CtlArray<OptionButton> CRunAt{this, "CRunAt"};`, `CRunAt(0)->value()`.
template <class C> class CtlArray {
public:
    CtlArray(Form* form, std::string_view name) : form_(form) {
        for (const auto& c : form->controls())
            if (c->index() >= 0 && equalsNoCase(std::string_view(c->name()), fromUtf8(name)))
                if (auto* typed = dynamic_cast<C*>(c.get()))
                    members_.push_back(typed);
        if (members_.empty())
            throw std::logic_error("form " + form->name() + " has no control array " +
                                   std::string(name));
    }
    C& operator()(int16_t index) const {
        form_->ensureLoaded();
        return at(index);
    }
    // Every member, without loading: for connecting handlers (which get the index).
    const std::vector<C*>& wire() const { return members_; }

private:
    C& at(int16_t index) const {
        for (C* c : members_)
            if (c->index() == index)
                return *c;
        throw AutomationError(err::ControlArrayElementMissing, u"Control array element '" +
                                                                   fromUtf8(std::to_string(index)) +
                                                                   u"' doesn't exist");
    }
    Form* form_;
    std::vector<C*> members_;
};

// The one instance of a form class per thread, as a deliverable's module data keeps it.
// Instantiated in the deliverable that declares the form, so two deliverables never share
// a dialog.
template <class F> class SingleInstance {
public:
    // The instance, created (and initialised) when the slot is empty.
    static std::shared_ptr<F> get() {
        if (!slot()) {
            auto form = std::make_shared<F>();
            slot() = form;
            form->setReleaseHook([] { slot().reset(); });
            try {
                static_cast<Form&>(*form).initializeInstance();
            } catch (...) {
                slot().reset();
                throw;
            }
        }
        return slot();
    }
    static bool exists() { return slot() != nullptr; }

private:
    static std::shared_ptr<F>& slot() {
        static thread_local std::shared_ptr<F> instance;
        return instance;
    }
};

// The registry of every form table of the process, walked by the tests. A form joins it
// with a FormRegistration beside its handlers.
std::vector<const FormDesign*> registeredForms();
class FormRegistration {
public:
    explicit FormRegistration(const FormDesign& design);
    ~FormRegistration();
    FormRegistration(const FormRegistration&) = delete;
    FormRegistration& operator=(const FormRegistration&) = delete;

private:
    const FormDesign* design_;
};

// What is wrong with a form table: duplicate names, containers that do not exist or do not
// hold controls, controls of a tabbed dialog on no page of it, pages outside a tabbed
// dialog, French captions for controls without a caption; empty when it is sound.
std::vector<std::string> checkFormDesign(const FormDesign& design);

} // namespace zova::forms
