// The actions of the JavaScript entries, 398 to 639, into ZoJScript1 and ZoNetNav1.
#include "CatalogueActions.h"

namespace zova::scrpad {

void ModJavaScript(CatalogueTable& t) {
    // jsfAddClient, jsfAddResponseHeader
    bindRun(t, HostedLanguage::ZoNetNav1, 398, 399, 0x6003008E);
    // ctrConstructor
    bindOne(t, 400, {HostedLanguage::ZoJScript1, 0x60030161, 0});
    // ptyPrototype
    bindOne(t, 401, {HostedLanguage::ZoJScript1, 0x60030162, 0});
    // jscArrayInput
    bindRun(t, HostedLanguage::ZoJScript1, 402, 402, 0x60030163);
    // jscArrayLength, jscArrayJoin, jscArrayReverse, jscArraySort
    bindRun(t, HostedLanguage::ZoJScript1, 403, 406, 0x600300C2);
    // jscArrayConcat, jscArrayPop, jscArrayPush, jscArrayShift
    bindRun(t, HostedLanguage::ZoJScript1, 407, 410, 0x60030164);
    // jscArrayToString, jscArrayUnshift
    bindRun(t, HostedLanguage::ZoJScript1, 413, 414, 0x6003016A);
    // jsfBlob
    bindRun(t, HostedLanguage::ZoNetNav1, 415, 415, 0x60030090);
    // ctrConstructor
    bindOne(t, 416, {HostedLanguage::ZoJScript1, 0x60030161, 1});
    // ptyPrototype
    bindOne(t, 417, {HostedLanguage::ZoJScript1, 0x60030162, 1});
    // jscBooleanToString
    bindRun(t, HostedLanguage::ZoJScript1, 418, 418, 0x6003016C);
    // jscBreak
    bindRun(t, HostedLanguage::ZoJScript1, 419, 419, 0x600300B4);
    // jscCommentSingle
    bindRun(t, HostedLanguage::ZoJScript1, 421, 421, 0x600300B6);
    // jscCommentMultiple
    bindRun(t, HostedLanguage::ZoJScript1, 422, 422, 0x600300B5);
    // jscContinue
    bindRun(t, HostedLanguage::ZoJScript1, 423, 423, 0x600300B7);
    // ctrConstructor
    bindOne(t, 424, {HostedLanguage::ZoJScript1, 0x60030161, 2});
    // ptyPrototype
    bindOne(t, 425, {HostedLanguage::ZoJScript1, 0x60030162, 2});
    // jscDateGetDate, jscDateGetDay, jscDateGetHours, jscDateGetMinutes, jscDateGetMonth,
    // jscDateGetSeconds, jscDateGetTime, jscDateGetTimezoneOffSet, jscDateGetYear,
    // jscDateParse, jscDateSetDate, jscDateSetHours, jscDateSetMinute, jscDateSetMonth,
    // jscDateSetSeconds, jscDateSetTime, jscDateSetYear, jscDateToGMTString,
    // jscDateToLocaleString, jscDateUTC
    bindRun(t, HostedLanguage::ZoJScript1, 426, 445, 0x600300C6);
    // jsfDebug
    bindRun(t, HostedLanguage::ZoNetNav1, 446, 446, 0x60030092);
    // jscDelete
    bindRun(t, HostedLanguage::ZoJScript1, 447, 447, 0x60030195);
    // jsfDeleteResponseHeader
    bindRun(t, HostedLanguage::ZoNetNav1, 448, 448, 0x60030093);
    // jscDoWhile
    bindRun(t, HostedLanguage::ZoJScript1, 449, 449, 0x6003015E);
    // jscEscape, jscEval
    bindRun(t, HostedLanguage::ZoJScript1, 450, 451, 0x60030107);
    // jscExport
    bindRun(t, HostedLanguage::ZoJScript1, 452, 452, 0x6003015F);
    // jsfFlush
    bindRun(t, HostedLanguage::ZoNetNav1, 453, 453, 0x60030094);
    // jscFunction
    bindRun(t, HostedLanguage::ZoJScript1, 454, 454, 0x600300BA);
    // jscFor, jscForIn
    bindRun(t, HostedLanguage::ZoJScript1, 455, 456, 0x600300B8);
    // jscIfElse
    bindRun(t, HostedLanguage::ZoJScript1, 459, 459, 0x600300BB);
    // jscIsNaN
    bindRun(t, HostedLanguage::ZoJScript1, 460, 460, 0x60030109);
    // jscLabeled
    bindRun(t, HostedLanguage::ZoJScript1, 461, 461, 0x60030160);
    // jscMathE, jscMathLN2, jscMathLN10
    bindRun(t, HostedLanguage::ZoJScript1, 462, 464, 0x600300DC);
    // jscMathLOG2E, jscMathLOG10E
    bindRun(t, HostedLanguage::ZoJScript1, 465, 466, 0x600300DA);
    // jscMathPI, jscMathSQRT1_2, jscMathSQRT2, jscMathAbs, jscMathAcos
    bindRun(t, HostedLanguage::ZoJScript1, 467, 471, 0x600300DF);
    // jscMathAtan
    bindRun(t, HostedLanguage::ZoJScript1, 473, 473, 0x600300E5);
    // jscMathAtan2
    bindRun(t, HostedLanguage::ZoJScript1, 474, 474, 0x6003016D);
    // jscMathCeil, jscMathCos, jscMathExp, jscMathFloor, jscMathLog
    bindRun(t, HostedLanguage::ZoJScript1, 475, 479, 0x600300E6);
    // jscMathMin
    bindRun(t, HostedLanguage::ZoJScript1, 480, 480, 0x600300EC);
    // jscMathMax
    bindRun(t, HostedLanguage::ZoJScript1, 481, 481, 0x600300EB);
    // jscMathPow, jscMathRandom, jscMathRound, jscMathSin, jscMathSqrt, jscMathTan
    bindRun(t, HostedLanguage::ZoJScript1, 482, 487, 0x600300ED);
    // jscNumber
    bindRun(t, HostedLanguage::ZoJScript1, 488, 488, 0x6003018A);
    // jscNumberMAX_VALUE, jscNumberMIN_VALUE, jscNumberNaN, jscNumberNEGATIVE_INFINITY,
    // jscNumberPOSITIVE_INFINITY
    bindRun(t, HostedLanguage::ZoJScript1, 490, 494, 0x6003016E);
    // ptyPrototype
    bindOne(t, 495, {HostedLanguage::ZoJScript1, 0x60030162, 3});
    // jscNumberToString
    bindRun(t, HostedLanguage::ZoJScript1, 496, 496, 0x60030173);
    // jscNew
    bindRun(t, HostedLanguage::ZoJScript1, 497, 497, 0x600300C0);
    // jscParseFloat
    bindRun(t, HostedLanguage::ZoJScript1, 498, 498, 0x6003010B);
    // jscParseInt
    bindRun(t, HostedLanguage::ZoJScript1, 499, 499, 0x6003010A);
    // jsfRedirect
    bindRun(t, HostedLanguage::ZoNetNav1, 500, 500, 0x60030097);
    // ctrConstructor
    bindOne(t, 502, {HostedLanguage::ZoJScript1, 0x60030161, 4});
    // jscRegExpGlobal, jscRegExpIgnoreCase, jscRegExpInput, jscRegExpLastIndex,
    // jscRegExpLastMatch, jscRegExpLastParen, jscRegExpLeftContext, jscRegExpMultiline,
    // jscRegExpRightContext, jscRegExpSource, jscRegExpCompile, jscRegExpExec,
    // jscRegExpTest
    bindRun(t, HostedLanguage::ZoJScript1, 503, 515, 0x6003017D);
    // jscReturn
    bindRun(t, HostedLanguage::ZoJScript1, 516, 516, 0x600300BC);
    // jsfSsjs_GenerateClientID, jsfSsjs_GetCGIVariable, jsfSsjs_GetClientID
    bindRun(t, HostedLanguage::ZoNetNav1, 517, 519, 0x60030099);
    // jscString
    bindRun(t, HostedLanguage::ZoJScript1, 520, 520, 0x6003018B);
    // ctrConstructor
    bindOne(t, 521, {HostedLanguage::ZoJScript1, 0x60030161, 5});
    // jscStringLength
    bindRun(t, HostedLanguage::ZoJScript1, 522, 522, 0x600300F3);
    // ptyPrototype
    bindOne(t, 523, {HostedLanguage::ZoJScript1, 0x60030162, 4});
    // jscStringAnchor, jscStringBig, jscStringBlink, jscStringBold, jscStringCharAt
    bindRun(t, HostedLanguage::ZoJScript1, 524, 528, 0x600300F4);
    // jscStringCharCodeAt, jscStringConcat
    bindRun(t, HostedLanguage::ZoJScript1, 529, 530, 0x60030174);
    // jscStringFixed, jscStringFontColor, jscStringFontSize
    bindRun(t, HostedLanguage::ZoJScript1, 531, 533, 0x600300F9);
    // jscStringFromCharCode
    bindRun(t, HostedLanguage::ZoJScript1, 534, 534, 0x60030176);
    // jscStringIndexOf, jscStringItalics, jscStringLastIndexOf, jscStringLink
    bindRun(t, HostedLanguage::ZoJScript1, 535, 538, 0x600300FC);
    // jscStringMatch
    bindRun(t, HostedLanguage::ZoJScript1, 539, 539, 0x60030177);
    // jscStringSearch
    bindRun(t, HostedLanguage::ZoJScript1, 541, 541, 0x60030179);
    // jscStringSmall
    bindRun(t, HostedLanguage::ZoJScript1, 543, 543, 0x60030100);
    // jscStringStrike, jscStringSub
    bindRun(t, HostedLanguage::ZoJScript1, 545, 546, 0x60030101);
    // jscStringSubstr
    bindRun(t, HostedLanguage::ZoJScript1, 547, 547, 0x6003017C);
    // jscStringSubstring, jscStringSup, jscStringToLowerCase, jscStringToUpperCase
    bindRun(t, HostedLanguage::ZoJScript1, 548, 551, 0x60030103);
    // jscTaint
    bindRun(t, HostedLanguage::ZoJScript1, 552, 552, 0x6003018C);
    // jscThis
    bindRun(t, HostedLanguage::ZoJScript1, 553, 553, 0x600300C1);
    // jscUnescape
    bindRun(t, HostedLanguage::ZoJScript1, 554, 554, 0x6003010C);
    // jscUntaint
    bindRun(t, HostedLanguage::ZoJScript1, 555, 555, 0x6003018D);
    // jscVar, jscWhile, jscWith
    bindRun(t, HostedLanguage::ZoJScript1, 556, 558, 0x600300BD);
    // jsfWrite
    bindRun(t, HostedLanguage::ZoNetNav1, 559, 559, 0x6003009C);
    // jscAddition, jscSoustraction, jscIncrement, jscDecrementation, jscMultiplication,
    // jscDivision, jscModuloArith, jscNOTLogical, jscLessThan, jscGreaterThan,
    // jscLessEqualThan, jscGreaterEqualThan, jscEqual, jscNotEqual, jscANDLogical,
    // jscORLogical, jscConditionnel, jscComma, jscNOTBinary, jscDecGauche, jscDecDroite,
    // jscDecDroiteSigne, jscANDBinary, jscXORBinary, jscORBinary, jscAffectation,
    // jscAffectationAddition, jscAffectationSoustraction, jscAffectationMultiplication,
    // jscAffectationDivision, jscAffectationModulo, jscAffectationDecGauche,
    // jscAffectationDecDroite, jscAffectationDecDroiteSigne, jscAffectationANDBinary,
    // jscAffectationORBinary, jscAffectationXORBinary, jscAbstract, jscBoolean, jscByte,
    // jscCase, jscCatch, jscChar, jscClass, jscConst, jscDefault, jscDo, jscDouble
    bindRun(t, HostedLanguage::ZoJScript1, 560, 607, 0x6003010D);
    // jscElse
    bindRun(t, HostedLanguage::ZoJScript1, 608, 608, 0x6003018E);
    // jscExtends
    bindRun(t, HostedLanguage::ZoJScript1, 609, 609, 0x6003013D);
    // jscFalse
    bindRun(t, HostedLanguage::ZoJScript1, 610, 610, 0x6003018F);
    // jscFinal, jscFinally, jscFloat
    bindRun(t, HostedLanguage::ZoJScript1, 611, 613, 0x6003013E);
    // jscImplements, jscImport, jscIn, jscInstanceOf, jscInt, jscInterface, jscLong,
    // jscNative, jscNull, jscPackage
    bindRun(t, HostedLanguage::ZoJScript1, 615, 624, 0x60030141);
    // jscPrivate, jscProtected, jscPublic, jscShort
    bindRun(t, HostedLanguage::ZoJScript1, 625, 628, 0x60030191);
    // jscStatic, jscSuper, jscSwitch, jscSynchronized, jscThrow, jscThrows, jscTransient,
    // jscTrue, jscTry, jscTypeOf, jscVoid
    bindRun(t, HostedLanguage::ZoJScript1, 629, 639, 0x6003014B);
}

} // namespace zova::scrpad
