// ctrConstructor and ptyPrototype: an assignment for a built-in object type chosen by the
// argument, its two parts asked in frmJscString2 under the tab "JavaScript 1.1".
#include "ConstructorWizards.h"

#include "Insertion.h"
#include "JscEnumerations.h"
#include "JscMembers.h"
#include "MemberFlow.h"
#include "ZoJScript.h"
#include "frmJscString2.h"

#include <iterator>

namespace zova::jsc {

namespace {

struct ConstructorRow {
    StringView caption;
    StringView label2[2]; // English, French
    StringView constructorText;
    SupportedTags tag;
};

constexpr StringView value[2] = {u"Val&ue:", u"Vale&ur:"};

// One row per ConstructorConstants value, in order.
// clang-format off
const ConstructorRow constructors[] = {
    {u"Array : Constructor", {u"&Elements (or Number):", u"&El\u00E9ments (ou Nombre):"},
     u"new Array(", jscStArrayConstructor},
    {u"Boolean : Constructor", {value[0], value[1]}, u"new Boolean(", jscStBooleanConstructor},
    {u"Date : Constructor", {value[0], value[1]}, u"new Date(", jscStDateConstructor},
    {u"Number : Constructor", {value[0], value[1]}, u"new Number(", jscStNumberConstructor},
    {u"RegExp : Constructor", {value[0], value[1]}, u"new RegExp(", jscStRegExpConstructor},
    {u"String : Constructor", {u"&String:", u"&Cha\u00EEne de Caract\u00E8res:"},
     u"new String(", jscStStringConstructor},
};
// clang-format on

struct PrototypeRow {
    StringView caption;
    StringView prototypeText;
    SupportedTags tag;
};

// One row per PrototypeConstants value, in order.
const PrototypeRow prototypes[] = {
    {u"Array : Prototype", u"Array.prototype.", jscStArrayPrototype},
    {u"Boolean : Prototype", u"Boolean.prototype.", jscStBooleanPrototype},
    {u"Date : Prototype", u"Date.prototype.", jscStDatePrototype},
    {u"Number : Prototype", u"Number.prototype.", jscStNumberPrototype},
    {u"String : Prototype", u"String.prototype.", jscStStringPrototype},
};

template <class Row, size_t N> const Row* rowOf(const Row (&rows)[N], int32_t value) {
    return value >= 0 && value < int32_t(N) ? &rows[value] : nullptr;
}

int languageIndex(const ZoJScript& ctl) {
    return ctl.french() ? 1 : 0;
}

void ctrConstructor(ZoJScript& ctl, int32_t intConstructor) {
    WizardCall<frmJscString2> dialog;
    dialog->TabStrip1->setTabCaption(1, u"JavaScript 1.1");
    dialog->Label1->setCaption(ctl.french() ? u"&Nom de la Variable:" : u"&Variable Name:");
    dialog->Var = false;
    // A value outside the enumeration shows nothing and writes nothing.
    const ConstructorRow* row = rowOf(constructors, intConstructor);
    if (!row)
        return;
    dialog->setCaption(String(row->caption));
    dialog->Label2->setCaption(String(row->label2[languageIndex(ctl)]));
    dialog->showModal();
    if (trimSpaces(dialog->CObject->text()).empty())
        return;
    InsertJscTag(ctl,
                 constructorStatement(dialog->CObject->text(), row->constructorText,
                                      dialog->CObject2->text()),
                 row->tag);
}

void ptyPrototype(ZoJScript& ctl, int32_t intPrototype) {
    WizardCall<frmJscString2> dialog;
    dialog->TabStrip1->setTabCaption(1, u"JavaScript 1.1");
    dialog->Label1->setCaption(ctl.french() ? u"&Propri\u00E9t\u00E9:" : u"&Property:");
    dialog->Label2->setCaption(ctl.french() ? u"&Valeur:" : u"&Value:");
    dialog->Var = false;
    const PrototypeRow* row = rowOf(prototypes, intPrototype);
    if (!row)
        return;
    dialog->setCaption(String(row->caption));
    dialog->showModal();
    if (trimSpaces(dialog->CObject->text()).empty())
        return;
    InsertJscTag(
        ctl,
        prototypeStatement(row->prototypeText, dialog->CObject->text(), dialog->CObject2->text()),
        row->tag);
}

} // namespace

String constructorStatement(StringView variable, StringView constructorText, StringView argument) {
    return String(variable) + u" = " + String(constructorText) + String(trimSpaces(argument)) +
           u")";
}

String prototypeStatement(StringView prototypeText, StringView property, StringView value) {
    return String(prototypeText) + String(trimSpaces(property)) + u" = " + String(value);
}

JscFamily constructorPrototypeWizards() {
    return {
        {"ctrConstructor", [](ZoJScript& ctl, CallArgs& a) { ctrConstructor(ctl, a.lng(0)); }},
        {"ptyPrototype", [](ZoJScript& ctl, CallArgs& a) { ptyPrototype(ctl, a.lng(0)); }},
    };
}

} // namespace zova::jsc
