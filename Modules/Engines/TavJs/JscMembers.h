// The dispatch interface of ZoJScript and how the wizard families bind their methods.
//
// ZoJScriptMembers.cpp lists every member with its identifier once. Each family of wizard
// methods lives in its own file and returns its methods, by member name, from one function
// declared below (see WizardBindings.h). A new family adds its function here and to the
// list of families in ZoJScriptMembers.cpp.
#pragma once

#include "Modules/Common/WizardBindings.h"

namespace zova::jsc {

class ZoJScript;

inline constexpr int32_t idHtmlDocument = 0x680300AC;
inline constexpr int32_t idLanguage = 0x680300AB;
inline constexpr int32_t idFontName = 0x68030156;

using JscMethod = WizardMethod<ZoJScript>;
using JscFamily = WizardFamily<ZoJScript>;

JscFamily operatorKeywordWizards(); // OperatorWizards.cpp
JscFamily blockStatementWizards();  // BlockWizards.cpp
JscFamily simpleStatementWizards(); // StatementWizards.cpp
JscFamily memberFlowWizards();      // MemberWizards.cpp
JscFamily characterWizards();       // CharacterWizards.cpp
JscFamily searchWizards();          // SearchWizards.cpp
JscFamily substringWizards();       // SubstringWizards.cpp
JscFamily anchorWizards();          // AnchorWizards.cpp
JscFamily fontColorWizard();        // FontColorWizard.cpp

JscFamily mathWizards();                 // MathWizards.cpp
JscFamily staticPropertyWizards();       // StaticPropertyWizards.cpp
JscFamily constructorPrototypeWizards(); // ConstructorWizards.cpp
JscFamily stringWizards12();             // StringWizards12.cpp
JscFamily dateSetterWizards();           // DateSetterWizards.cpp
JscFamily dateUtcWizard();               // DateUtcWizard.cpp

JscFamily arrayDialogWizards();    // ArrayDialogWizards.cpp
JscFamily dateGetterWizards();     // DateGetterWizards.cpp
JscFamily conversionWizards();     // ConversionWizards.cpp
JscFamily globalFunctionWizards(); // GlobalFunctionWizards.cpp
JscFamily stringFormatWizards();   // StringFormatWizards.cpp
JscFamily regExpWizards();         // RegExpWizards.cpp

const DispatchTable<ZoJScript>& jscDispatchTable();

} // namespace zova::jsc
