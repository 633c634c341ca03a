// The base of every control placed on a form: name and index, container, enabling,
// visibility, focus, tag, font, colours, the properties a script reads by name, and the
// hooks through which an author (a person or a script) works the control.
#pragma once

#include "../Automation/AutomationError.h"
#include "../Automation/Variant.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zova::forms {

class Form;

// A place and size in twips, relative to the container.
struct Twips {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct FontSpec {
    String name = u"MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};

// A failure of the author's action itself (no such control, item, node or tab), as
// opposed to a failure inside the handler that the action ran.
class AuthorError : public AutomationError {
public:
    explicit AuthorError(const std::string& what)
        : AutomationError(err::InvalidCall, fromUtf8(what)) {}
    // A property that the author's action read failed: its own number and text.
    explicit AuthorError(const AutomationError& failure) : AutomationError(failure) {}
};

// Anything whose properties a script can read by name: a control, or a part of one (a
// tab of a tab strip, an item of a list view). `index` is Missing when none was written
// (`List(3)` gives 3, `Nodes("key")` gives "key").
class PropertyHolder {
public:
    virtual ~PropertyHolder() = default;
    // 438 for a property the holder does not have.
    virtual Variant property(StringView name, const Variant& index) const;
    // The part reached by one step of a path (`Tabs(1)` in `Tabs(1).Caption`); 438 when
    // the holder has no such part.
    virtual const PropertyHolder* child(StringView name, const Variant& index) const;
};

// Reads a path of properties such as `Tabs(1).Caption` or `List(3)` from a holder.
Variant readPropertyPath(const PropertyHolder& holder, std::string_view path);

class FormControl : public PropertyHolder {
public:
    FormControl() = default;
    FormControl(const FormControl&) = delete;
    FormControl& operator=(const FormControl&) = delete;
    ~FormControl() override = default;

    // The kind as the toolkit names it ("TextBox", "ComboBox", ...).
    virtual const char* kindName() const = 0;
    // Frames, pictures and tabbed dialogs hold other controls.
    virtual bool isContainer() const { return false; }
    // Whether the control can take the focus at all (labels, frames and pictures cannot).
    virtual bool canTakeFocus() const { return true; }
    // Whether what the author types or chooses there can change it: a locked box only
    // shows its text.
    virtual bool takesInput() const { return true; }

    const std::string& name() const { return name_; }
    // The index in a control array, -1 for a control that is not in one.
    int16_t index() const { return index_; }
    // "CFor", or "CRunAt(0)" for a member of an array.
    std::string displayName() const;
    Form* form() const { return form_; }
    // The frame, picture or tabbed dialog that holds the control; none for the form.
    FormControl* container() const { return container_; }
    // The page of its tabbed dialog that the control lies on, from 0; -1 when no tabbed
    // dialog holds it.
    int16_t page() const { return page_; }
    // The pages a container lays its controls on: a tabbed dialog's tabs; 0 for the
    // others.
    virtual int16_t pageCount() const { return 0; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    // Enabled and visible, and so is every container up to the form: an author can use it.
    bool usable() const;

    const String& tag() const { return tag_; }
    void setTag(String tag) { tag_ = std::move(tag); }
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font) { font_ = std::move(font); }
    void setFontName(String name) { font_.name = std::move(name); }
    int32_t foreColor() const { return foreColor_; }
    void setForeColor(int32_t colour) { foreColor_ = colour; }
    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t colour) { backColor_ = colour; }
    const Twips& place() const { return place_; }
    void setPlace(Twips place) { place_ = place; }

    // Captions: labels, frames, buttons, option buttons and check boxes have one; 438
    // for the others.
    virtual bool hasCaption() const { return false; }
    virtual String caption() const;
    virtual void setCaption(String caption);
    // A tab's caption, for tab strips and tabbed dialogs (tab from 1 for a tab strip,
    // from 0 for a tabbed dialog, as each toolkit counts); 438 for the others.
    virtual void setTabCaption(int32_t tab, String caption);

    // Gives the control the focus: 5 when the control or its form cannot take it.
    void setFocus();
    // The focus is about to reach the control from the keyboard (the Tab key, or typing
    // into it from another control): a text part shows its whole text selected, so that
    // what the author types replaces it.
    virtual void selectForKeyboardFocus() {}
    bool hasFocus() const;

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Properties by name: Name, Index, Enabled, Visible, Tag, FontName, ForeColor,
    // BackColor, Left, Top, Width, Height, Caption where the control has one.
    Variant property(StringView name, const Variant& index) const override;

    // A designed setting applied when the form is created, silently (no event), in the
    // order of the form's table. The base knows Enabled, Visible, Tag, ForeColor,
    // BackColor, TabIndex; 438 for a setting the control does not have.
    virtual void design(StringView setting, const Variant& value);
    int32_t tabIndex() const { return tabIndex_; }

    // --- What an author does (`author FORM ACTION...`). An action that the control does
    // not support, or that names something the control has not, throws AuthorError.
    // `set CTRL VALUE`: assigns the value as the program would (Text, Value).
    virtual void authorSet(const Variant& value);
    // `type CTRL "chars"`: the focus is already on the control; one key at a time.
    virtual void typeChar(char16_t ch);
    // `key CTRL NAME`: a key that is not a character, by its key code (vbKeyDelete...).
    virtual void pressKey(int16_t keyCode);
    // `select CTRL START LENGTH`.
    virtual void selectText(int32_t start, int32_t length);
    // `pick CTRL "item"` or `pick CTRL N`: chooses an item as a click on it does.
    virtual void pick(const Variant& textOrIndex);
    // `click CTRL`.
    virtual void click();
    // `dblclick CTRL`: double-clicks the chosen item.
    virtual void dblClick();
    // `check CTRL 0|1`.
    virtual void check(int16_t value);
    // `node CTRL "text"...`: selects the node at that path of texts from a root, as a
    // click on it does; `dblnode` then double-clicks it.
    virtual void selectNodePath(const std::vector<String>& path);
    virtual void dblClickNode(const std::vector<String>& path);
    // `tab CTRL N`: switches to tab N, counted from 0.
    virtual void switchTab(int32_t tab);
    // `spin CTRL up|down`.
    virtual void spin(bool up);
    // True when the text of the control must never be shown (a password box).
    virtual bool masksText() const { return false; }

    // Called by the form when it creates the control from its table.
    void attach(Form& form, std::string name, int16_t index, Twips place);
    void setContainer(FormControl* container, int16_t page) {
        container_ = container;
        page_ = page;
    }

protected:
    // The focus moves here because the author used the control.
    void takeFocusForAuthor();
    // Enter presses the form's Default button and Escape its Cancel button, when the form
    // has one that can be pressed: true when a button took the key.
    bool pressedDialogButton(int16_t keyCode);
    [[noreturn]] void unsupported(const char* action) const;

private:
    Form* form_ = nullptr;
    FormControl* container_ = nullptr;
    std::string name_;
    int16_t index_ = -1;
    int16_t page_ = -1;
    Twips place_;
    bool enabled_ = true;
    bool visible_ = true;
    String tag_;
    FontSpec font_;
    int32_t foreColor_ = 0x80000012; // the system's button text colour
    int32_t backColor_ = 0x8000000F; // the system's button face colour
    int32_t tabIndex_ = -1;
};

// Key codes of the keys an author can press.
inline constexpr int16_t vbKeyBack = 8;
inline constexpr int16_t vbKeyReturn = 13;
inline constexpr int16_t vbKeyEscape = 27;
inline constexpr int16_t vbKeyEnd = 35;
inline constexpr int16_t vbKeyHome = 36;
inline constexpr int16_t vbKeyLeft = 37;
inline constexpr int16_t vbKeyRight = 39;
inline constexpr int16_t vbKeyDelete = 46;

} // namespace zova::forms
