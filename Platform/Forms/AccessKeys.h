// Access keys: the letter after a caption's "&" that a person presses with Alt. A button,
// option or check box acts on itself; a label's or a frame's key reaches the field that
// follows it in the tab order.
#pragma once

#include "../Automation/Strings.h"

#include <optional>
#include <string>
#include <vector>

namespace zova::forms {

class Form;
class FormControl;

// The key of a caption, lower-cased ("&File" f, "Nom du &fichier" f); none when the
// caption has none ("&&" is an ampersand).
std::optional<char16_t> accessKey(StringView caption);

// Where the key of a label or a frame leads: the next control of the tab order that takes
// the focus; none for any other control, or when no control follows.
FormControl* accessKeyField(const Form& form, const FormControl& label);

// What a person would find wrong with the keys of a form as it stands, one line each: two
// controls that a person sees together and that share a key; a label or frame whose key
// reaches no field, or a field that does not lie beside it (a frame's field lies in the
// frame; a label's on its line to its right, or just under it).
std::vector<std::string> accessKeyProblems(const Form& form);

} // namespace zova::forms
