/*
 * Builds the control's dispatch table: the property bindings first, then each wizard method in the
 * order of wizardMembers. Each method is tied to the run function that a wizard family supplies
 * under the same name. A listed name that no family supplies still gets a member, but calling it
 * throws a not-built-yet automation error. The build stops with a logic_error when a name is bound
 * twice or is bound without being listed. The table is built once, on the first call of
 * jscDispatchTable.
 */
#include "JscMembers.h"
#include "ZoJScript.h"

#include <map>
#include <stdexcept>
#include <string>

namespace zova::jsc {

namespace {

using K = MemberKind;
using T = VarType;

// One method of the automation interface: the name a family binds and the identifier the table
// publishes for it.
struct WizardMember {
    // Must match the name a wizard family pushes, character for character and with case, or the
    // method stays unbuilt and the family's name is reported as unlisted.
    const char* name;
    // Published unchanged as the method's identifier in MemberInfo.
    int32_t id;
};

// The 218 wizard methods in identifier order.
// clang-format off
const WizardMember wizardMembers[] = {
        {"jscBreak", 0x600300B4},
        {"jscCommentMultiple", 0x600300B5},
        {"jscCommentSingle", 0x600300B6},
        {"jscContinue", 0x600300B7},
        {"jscFor", 0x600300B8},
        {"jscForIn", 0x600300B9},
        {"jscFunction", 0x600300BA},
        {"jscIfElse", 0x600300BB},
        {"jscReturn", 0x600300BC},
        {"jscVar", 0x600300BD},
        {"jscWhile", 0x600300BE},
        {"jscWith", 0x600300BF},
        {"jscNew", 0x600300C0},
        {"jscThis", 0x600300C1},
        {"jscArrayLength", 0x600300C2},
        {"jscArrayJoin", 0x600300C3},
        {"jscArrayReverse", 0x600300C4},
        {"jscArraySort", 0x600300C5},
        {"jscDateGetDate", 0x600300C6},
        {"jscDateGetDay", 0x600300C7},
        {"jscDateGetHours", 0x600300C8},
        {"jscDateGetMinutes", 0x600300C9},
        {"jscDateGetMonth", 0x600300CA},
        {"jscDateGetSeconds", 0x600300CB},
        {"jscDateGetTime", 0x600300CC},
        {"jscDateGetTimezoneOffSet", 0x600300CD},
        {"jscDateGetYear", 0x600300CE},
        {"jscDateParse", 0x600300CF},
        {"jscDateSetDate", 0x600300D0},
        {"jscDateSetHours", 0x600300D1},
        {"jscDateSetMinute", 0x600300D2},
        {"jscDateSetMonth", 0x600300D3},
        {"jscDateSetSeconds", 0x600300D4},
        {"jscDateSetTime", 0x600300D5},
        {"jscDateSetYear", 0x600300D6},
        {"jscDateToGMTString", 0x600300D7},
        {"jscDateToLocaleString", 0x600300D8},
        {"jscDateUTC", 0x600300D9},
        {"jscMathLOG2E", 0x600300DA},
        {"jscMathLOG10E", 0x600300DB},
        {"jscMathE", 0x600300DC},
        {"jscMathLN2", 0x600300DD},
        {"jscMathLN10", 0x600300DE},
        {"jscMathPI", 0x600300DF},
        {"jscMathSQRT1_2", 0x600300E0},
        {"jscMathSQRT2", 0x600300E1},
        {"jscMathAbs", 0x600300E2},
        {"jscMathAcos", 0x600300E3},
        {"jscMathAsin", 0x600300E4},
        {"jscMathAtan", 0x600300E5},
        {"jscMathCeil", 0x600300E6},
        {"jscMathCos", 0x600300E7},
        {"jscMathExp", 0x600300E8},
        {"jscMathFloor", 0x600300E9},
        {"jscMathLog", 0x600300EA},
        {"jscMathMax", 0x600300EB},
        {"jscMathMin", 0x600300EC},
        {"jscMathPow", 0x600300ED},
        {"jscMathRandom", 0x600300EE},
        {"jscMathRound", 0x600300EF},
        {"jscMathSin", 0x600300F0},
        {"jscMathSqrt", 0x600300F1},
        {"jscMathTan", 0x600300F2},
        {"jscStringLength", 0x600300F3},
        {"jscStringAnchor", 0x600300F4},
        {"jscStringBig", 0x600300F5},
        {"jscStringBlink", 0x600300F6},
        {"jscStringBold", 0x600300F7},
        {"jscStringCharAt", 0x600300F8},
        {"jscStringFixed", 0x600300F9},
        {"jscStringFontColor", 0x600300FA},
        {"jscStringFontSize", 0x600300FB},
        {"jscStringIndexOf", 0x600300FC},
        {"jscStringItalics", 0x600300FD},
        {"jscStringLastIndexOf", 0x600300FE},
        {"jscStringLink", 0x600300FF},
        {"jscStringSmall", 0x60030100},
        {"jscStringStrike", 0x60030101},
        {"jscStringSub", 0x60030102},
        {"jscStringSubstring", 0x60030103},
        {"jscStringSup", 0x60030104},
        {"jscStringToLowerCase", 0x60030105},
        {"jscStringToUpperCase", 0x60030106},
        {"jscEscape", 0x60030107},
        {"jscEval", 0x60030108},
        {"jscIsNaN", 0x60030109},
        {"jscParseInt", 0x6003010A},
        {"jscParseFloat", 0x6003010B},
        {"jscUnescape", 0x6003010C},
        {"jscAddition", 0x6003010D},
        {"jscSoustraction", 0x6003010E},
        {"jscIncrement", 0x6003010F},
        {"jscDecrementation", 0x60030110},
        {"jscMultiplication", 0x60030111},
        {"jscDivision", 0x60030112},
        {"jscModuloArith", 0x60030113},
        {"jscNOTLogical", 0x60030114},
        {"jscLessThan", 0x60030115},
        {"jscGreaterThan", 0x60030116},
        {"jscLessEqualThan", 0x60030117},
        {"jscGreaterEqualThan", 0x60030118},
        {"jscEqual", 0x60030119},
        {"jscNotEqual", 0x6003011A},
        {"jscANDLogical", 0x6003011B},
        {"jscORLogical", 0x6003011C},
        {"jscConditionnel", 0x6003011D},
        {"jscComma", 0x6003011E},
        {"jscNOTBinary", 0x6003011F},
        {"jscDecGauche", 0x60030120},
        {"jscDecDroite", 0x60030121},
        {"jscDecDroiteSigne", 0x60030122},
        {"jscANDBinary", 0x60030123},
        {"jscXORBinary", 0x60030124},
        {"jscORBinary", 0x60030125},
        {"jscAffectation", 0x60030126},
        {"jscAffectationAddition", 0x60030127},
        {"jscAffectationSoustraction", 0x60030128},
        {"jscAffectationMultiplication", 0x60030129},
        {"jscAffectationDivision", 0x6003012A},
        {"jscAffectationModulo", 0x6003012B},
        {"jscAffectationDecGauche", 0x6003012C},
        {"jscAffectationDecDroite", 0x6003012D},
        {"jscAffectationDecDroiteSigne", 0x6003012E},
        {"jscAffectationANDBinary", 0x6003012F},
        {"jscAffectationORBinary", 0x60030130},
        {"jscAffectationXORBinary", 0x60030131},
        {"jscAbstract", 0x60030132},
        {"jscBoolean", 0x60030133},
        {"jscByte", 0x60030134},
        {"jscCase", 0x60030135},
        {"jscCatch", 0x60030136},
        {"jscChar", 0x60030137},
        {"jscClass", 0x60030138},
        {"jscConst", 0x60030139},
        {"jscDefault", 0x6003013A},
        {"jscDo", 0x6003013B},
        {"jscDouble", 0x6003013C},
        {"jscExtends", 0x6003013D},
        {"jscFinal", 0x6003013E},
        {"jscFinally", 0x6003013F},
        {"jscFloat", 0x60030140},
        {"jscImplements", 0x60030141},
        {"jscImport", 0x60030142},
        {"jscIn", 0x60030143},
        {"jscInstanceOf", 0x60030144},
        {"jscInt", 0x60030145},
        {"jscInterface", 0x60030146},
        {"jscLong", 0x60030147},
        {"jscNative", 0x60030148},
        {"jscNull", 0x60030149},
        {"jscPackage", 0x6003014A},
        {"jscStatic", 0x6003014B},
        {"jscSuper", 0x6003014C},
        {"jscSwitch", 0x6003014D},
        {"jscSynchronized", 0x6003014E},
        {"jscThrow", 0x6003014F},
        {"jscThrows", 0x60030150},
        {"jscTransient", 0x60030151},
        {"jscTrue", 0x60030152},
        {"jscTry", 0x60030153},
        {"jscTypeOf", 0x60030154},
        {"jscVoid", 0x60030155},
        {"jscDoWhile", 0x6003015E},
        {"jscExport", 0x6003015F},
        {"jscLabeled", 0x60030160},
        {"ctrConstructor", 0x60030161},
        {"ptyPrototype", 0x60030162},
        {"jscArrayInput", 0x60030163},
        {"jscArrayConcat", 0x60030164},
        {"jscArrayPop", 0x60030165},
        {"jscArrayPush", 0x60030166},
        {"jscArrayShift", 0x60030167},
        {"jscArraySlice", 0x60030168},
        {"jscArraySplice", 0x60030169},
        {"jscArrayToString", 0x6003016A},
        {"jscArrayUnshift", 0x6003016B},
        {"jscBooleanToString", 0x6003016C},
        {"jscMathAtan2", 0x6003016D},
        {"jscNumberMAX_VALUE", 0x6003016E},
        {"jscNumberMIN_VALUE", 0x6003016F},
        {"jscNumberNaN", 0x60030170},
        {"jscNumberNEGATIVE_INFINITY", 0x60030171},
        {"jscNumberPOSITIVE_INFINITY", 0x60030172},
        {"jscNumberToString", 0x60030173},
        {"jscStringCharCodeAt", 0x60030174},
        {"jscStringConcat", 0x60030175},
        {"jscStringFromCharCode", 0x60030176},
        {"jscStringMatch", 0x60030177},
        {"jscStringReplace", 0x60030178},
        {"jscStringSearch", 0x60030179},
        {"jscStringSlice", 0x6003017A},
        {"jscStringSplit", 0x6003017B},
        {"jscStringSubstr", 0x6003017C},
        {"jscRegExpGlobal", 0x6003017D},
        {"jscRegExpIgnoreCase", 0x6003017E},
        {"jscRegExpInput", 0x6003017F},
        {"jscRegExpLastIndex", 0x60030180},
        {"jscRegExpLastMatch", 0x60030181},
        {"jscRegExpLastParen", 0x60030182},
        {"jscRegExpLeftContext", 0x60030183},
        {"jscRegExpMultiline", 0x60030184},
        {"jscRegExpRightContext", 0x60030185},
        {"jscRegExpSource", 0x60030186},
        {"jscRegExpCompile", 0x60030187},
        {"jscRegExpExec", 0x60030188},
        {"jscRegExpTest", 0x60030189},
        {"jscNumber", 0x6003018A},
        {"jscString", 0x6003018B},
        {"jscTaint", 0x6003018C},
        {"jscUntaint", 0x6003018D},
        {"jscElse", 0x6003018E},
        {"jscFalse", 0x6003018F},
        {"jscGoto", 0x60030190},
        {"jscPrivate", 0x60030191},
        {"jscProtected", 0x60030192},
        {"jscPublic", 0x60030193},
        {"jscShort", 0x60030194},
        {"jscDelete", 0x60030195},
};
// clang-format on

std::vector<ParamInfo> paramsOf(std::string_view name) {
    // Only these two methods declare a parameter, one Long each; every other method is published
    // with none.
    if (name == "ctrConstructor")
        return {{"intConstructor", T::Long}};
    if (name == "ptyPrototype")
        return {{"intPrototype", T::Long}};
    return {};
}

// First collects each family's runs into one map keyed by name, then walks wizardMembers, so the
// published order follows that table and not the order of the families.
std::vector<Binding<ZoJScript>> buildBindings() {
    // Keyed by std::string, so lookups with the const char* names compare text, not pointers.
    std::map<std::string, std::function<void(ZoJScript&, CallArgs&)>> bound;
    // Each entry is a function that returns a JscFamily; the list order only decides which of two
    // clashing families is met second and raises the error.
    for (auto family : {
             operatorKeywordWizards,
             blockStatementWizards,
             simpleStatementWizards,
             memberFlowWizards,
             mathWizards,
             staticPropertyWizards,
             constructorPrototypeWizards,
             stringWizards12,
             dateSetterWizards,
             dateUtcWizard,
             characterWizards,
             searchWizards,
             substringWizards,
             anchorWizards,
             fontColorWizard,
             arrayDialogWizards,
             dateGetterWizards,
             conversionWizards,
             globalFunctionWizards,
             stringFormatWizards,
             regExpWizards,
         }) {
        // The family vector is a temporary that lives for the whole inner loop, so its run
        // functions can be moved out of it.
        for (auto& m : family()) {
            // emplace keeps the first entry on a clash and returns false; if two families both
            // pushed jscStringLength, for example, the clash would stop the build here instead of
            // one run being silently dropped.
            if (!bound.emplace(m.name, std::move(m.run)).second)
                throw std::logic_error(std::string("wizard bound twice: ") + m.name);
        }
    }
    // Property bindings go in first, so the methods follow the properties in the finished table.
    auto bindings = SharedControl::propertyBindings<ZoJScript>(ZoJScript::propertyTable());
    // wizardMembers, not the family list, fixes the order and the identifiers of the methods.
    for (const auto& w : wizardMembers) {
        // Every entry is published as a method, and paramsOf gives the two parameterised ones
        // their Long.
        MemberInfo info{w.name, w.id, K::Method, paramsOf(w.name)};
        // The name is matched exactly as written, so a spelling such as jscDateGetTimezoneOffSet
        // must be bound with that same case.
        auto it = bound.find(w.name);
        // No family binds this name. The member is still published, so clients can see it, but
        // calling it fails.
        if (it == bound.end()) {
            // Example: an unbound jscGoto would report "jscGoto is not built yet".
            String text = fromUtf8(std::string(w.name) + " is not built yet");
            // Declared to return Variant only to fit the binding type; it always throws
            // AutomationError with err::NotBuiltYet and the text built above.
            bindings.push_back({std::move(info), [text](ZoJScript&, CallArgs&) -> Variant {
                                    throw AutomationError(err::NotBuiltYet, text);
                                }});
            continue;
        }
        // The run is moved into the binding, which leaves the map entry empty until the erase
        // below.
        bindings.push_back(
            {std::move(info), [run = std::move(it->second)](ZoJScript& c, CallArgs& a) {
                 // CallArgs is passed on unchanged; the run decides what, if anything, it reads
                 // from it.
                 run(c, a);
                 // A wizard method returns nothing to the client: each call yields an empty
                 // Variant once run has finished.
                 return Variant();
             }});
        // Erasing each matched name leaves in the map only the names that wizardMembers does not
        // list.
        bound.erase(it);
    }
    // A leftover name means that a family binds a method the interface does not publish. Only the
    // first such name, in map order, is reported.
    if (!bound.empty())
        throw std::logic_error("wizard not in the member table: " + bound.begin()->first);
    // Holds the property bindings followed by one binding for each wizardMembers entry.
    return bindings;
}

} // namespace

// Used by every ZoJScript instance, both for memberTable and for invoke.
const DispatchTable<ZoJScript>& jscDispatchTable() {
    // A function-local static, so buildBindings runs on the first call only. A logic_error it
    // throws reaches that caller, and a later call would try the build again.
    static const DispatchTable<ZoJScript> table("_ZoJScript", buildBindings());
    return table;
}

} // namespace zova::jsc
