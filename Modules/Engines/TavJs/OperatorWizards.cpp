// The operator and keyword wizards: one token written right after the selection, with
// no ";", and jscDoWhile, which only raises the insertion event.
#include "Insertion.h"
#include "JscMembers.h"
#include "ZoJScript.h"

namespace zova::jsc {

namespace {

struct Token {
    const char* method;
    const char16_t* text;
    SupportedTags tag;
};

// clang-format off
const Token tokens[] = {
    {"jscAddition", u" + ", jscStAddition},
    {"jscSoustraction", u" - ", jscStSoustraction},
    {"jscIncrement", u" ++ ", jscStIncrement},
    {"jscDecrementation", u" -- ", jscStDecrementation},
    {"jscMultiplication", u" * ", jscStMultiplication},
    {"jscDivision", u" / ", jscStDivision},
    {"jscModuloArith", u" % ", jscStModuloArith},
    {"jscNOTLogical", u" ! ", jscStNOTLogical},
    {"jscLessThan", u" < ", jscStLessThan},
    {"jscGreaterThan", u" > ", jscStGreaterThan},
    {"jscLessEqualThan", u" <= ", jscStLessEqualThan},
    {"jscGreaterEqualThan", u" >= ", jscStGreaterEqualThan},
    {"jscEqual", u" == ", jscStEqual},
    {"jscNotEqual", u" != ", jscStNOTEqual},
    {"jscANDLogical", u" && ", jscStANDLogical},
    {"jscORLogical", u" || ", jscStORLogical},
    {"jscConditionnel", u" ?: ", jscStConditionnel},
    {"jscComma", u" , ", jscStComma},
    {"jscNOTBinary", u" ~ ", jscStNOTBinary},
    {"jscDecGauche", u" << ", jscStDecGauche},
    {"jscDecDroite", u" >> ", jscStDecDroite},
    {"jscDecDroiteSigne", u" >>> ", jscStDecDroiteSigne},
    {"jscANDBinary", u" & ", jscStANDBinary},
    {"jscXORBinary", u" ^ ", jscStXORBinary},
    {"jscORBinary", u" | ", jscStORBinary},
    {"jscAffectation", u" = ", jscStAffectation},
    {"jscAffectationAddition", u" += ", jscStAffectationAddition},
    {"jscAffectationSoustraction", u" -= ", jscStAffectationSoustraction},
    {"jscAffectationMultiplication", u" *= ", jscStAffectationMultiplication},
    {"jscAffectationDivision", u" /= ", jscStAffectationDivision},
    {"jscAffectationModulo", u" %= ", jscStAffectationModulo},
    {"jscAffectationDecGauche", u" <<= ", jscStAffectationDecGauche},
    {"jscAffectationDecDroite", u" >>= ", jscStAffectationDecDroite},
    {"jscAffectationDecDroiteSigne", u" >>>= ", jscStAffectationDecDroiteSigne},
    {"jscAffectationANDBinary", u" &= ", jscStAffectationANDBinary},
    {"jscAffectationORBinary", u" |= ", jscStAffectationORBinary},
    {"jscAffectationXORBinary", u" ^= ", jscStAffectationXORBinary},

    {"jscAbstract", u"abstract", jscStAbstract},
    {"jscBoolean", u"boolean", jscStBoolean},
    {"jscByte", u"byte", jscStByte},
    {"jscCase", u"case", jscStCase},
    {"jscCatch", u"catch", jscStCatch},
    {"jscChar", u"char", jscStChar},
    {"jscClass", u"class", jscStClass},
    {"jscConst", u"const", jscStConst},
    {"jscDefault", u"default", jscStDefault},
    {"jscDo", u"do", jscStDo},
    {"jscDouble", u"double", jscStDouble},
    {"jscExtends", u"extends", jscStExtends},
    {"jscFinal", u"final", jscStFinal},
    {"jscFinally", u"finally", jscStFinally},
    {"jscFloat", u"float", jscStFloat},
    {"jscImplements", u"implements", jscStImplements},
    {"jscImport", u"import", jscStImport},
    {"jscIn", u"in", jscStIn},
    {"jscInstanceOf", u"instanceof", jscStInstanceOf},
    {"jscInt", u"int", jscStInt},
    {"jscInterface", u"interface", jscStInterface},
    {"jscLong", u"long", jscStLong},
    {"jscNative", u"native", jscStNative},
    {"jscNull", u"null", jscStNull},
    {"jscPackage", u"package", jscStPackage},
    {"jscStatic", u"static", jscStStatic},
    {"jscSuper", u"super", jscStSuper},
    {"jscSwitch", u"switch", jscStSwitch},
    {"jscSynchronized", u"synchronized", jscStSynchronized},
    {"jscThrow", u"throw", jscStThrow},
    {"jscThrows", u"throws", jscStThrows},
    {"jscTransient", u"transient", jscStTranscient},
    {"jscTrue", u"true", jscStTrue},
    {"jscTry", u"try", jscStTry},
    {"jscTypeOf", u"typeof", jscStTypeOf},
    {"jscVoid", u"void", jscStVoid},
    {"jscExport", u"export", jscStExport},
    {"jscLabeled", u"labeled", jscStLabeled},
    {"jscElse", u"else", jscStElse},
    {"jscFalse", u"false", jscStFalse},
    {"jscGoto", u"goto", jscStGoto},
    {"jscPrivate", u"private", jscStPrivate},
    {"jscProtected", u"protected", jscStProtected},
    {"jscPublic", u"public", jscStPublic},
    {"jscShort", u"short", jscStShort},
    {"jscDelete", u"delete", jscStDelete},
};
// clang-format on

} // namespace

JscFamily operatorKeywordWizards() {
    JscFamily family;
    for (const auto& t : tokens) {
        family.push_back({t.method, [&t](ZoJScript& ctl, CallArgs&) {
                              InsertJscTag(ctl, t.text, t.tag, true);
                          }});
    }
    // Raises the event with the snapshot of the last insertion, touching no document.
    family.push_back(
        {"jscDoWhile", [](ZoJScript& ctl, CallArgs&) { ctl.RaiseTagInsert(jscStDoWhile); }});
    return family;
}

} // namespace zova::jsc
