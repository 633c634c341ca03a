// The actions of the VBScript entries, 640 to 807, into ZoVbs1. The functions whose
// names differ by a suffix (Asc, AscB, AscW) share one action that chooses the member by
// the suffix of the entry.
#include "CatalogueActions.h"

namespace zova::scrpad {

namespace {

const SuffixAction ascFamily{HostedLanguage::ZoVbs1,
                             {{u"", 0x600300FF}, {u"B", 0x60030100}, {u"W", 0x60030101}}};
const SuffixAction chrFamily{HostedLanguage::ZoVbs1,
                             {{u"", 0x60030103}, {u"B", 0x60030104}, {u"W", 0x60030105}}};
const SuffixAction inStrFamily{HostedLanguage::ZoVbs1,
                               {{u"", 0x60030141}, {u"B", 0x60030142}, {u"Rev", 0x60030143}}};
const SuffixAction lenFamily{HostedLanguage::ZoVbs1, {{u"", 0x6003014C}, {u"B", 0x6003014D}}};
const SuffixAction leftFamily{HostedLanguage::ZoVbs1, {{u"", 0x60030146}, {u"B", 0x60030147}}};
const SuffixAction midFamily{HostedLanguage::ZoVbs1, {{u"", 0x60030153}, {u"B", 0x60030154}}};
const SuffixAction rightFamily{HostedLanguage::ZoVbs1, {{u"", 0x60030149}, {u"B", 0x6003014A}}};
const SuffixAction trimFamily{HostedLanguage::ZoVbs1,
                              {{u"", 0x6003014F}, {u"L", 0x60030150}, {u"R", 0x60030151}}};

} // namespace

void ModVBScript(CatalogueTable& t) {
    // Dictionary Add()
    bindRun(t, HostedLanguage::ZoVbs1, 640, 640, 0x600300D9);
    // Dictionary CompareMode, Count
    bindRun(t, HostedLanguage::ZoVbs1, 641, 642, 0x600300D5);
    // Dictionary Exists()
    bindRun(t, HostedLanguage::ZoVbs1, 643, 643, 0x600300DA);
    // Dictionary Item
    bindRun(t, HostedLanguage::ZoVbs1, 644, 644, 0x600300D7);
    // Dictionary Items()
    bindRun(t, HostedLanguage::ZoVbs1, 645, 645, 0x600300DB);
    // Dictionary Key
    bindRun(t, HostedLanguage::ZoVbs1, 646, 646, 0x600300D8);
    // Dictionary Keys(), Remove(), RemoveAll(), Err Description, HelpContext, HelpFile,
    // Number, Source, Clear(), Raise(), FileSystemObject CreateTextFile(), OpenTextFile(),
    // TextStream AtEndOfLine, AtEndOfStream
    bindRun(t, HostedLanguage::ZoVbs1, 647, 660, 0x600300DC);
    // TextStream Close()
    bindRun(t, HostedLanguage::ZoVbs1, 661, 661, 0x600300EC);
    // TextStream Column, Line
    bindRun(t, HostedLanguage::ZoVbs1, 662, 663, 0x600300EA);
    // TextStream Read(), ReadAll(), Skip(), SkipLine(), Write()
    bindRun(t, HostedLanguage::ZoVbs1, 664, 668, 0x600300ED);
    // TextStream WriteBlankLines()
    bindRun(t, HostedLanguage::ZoVbs1, 669, 669, 0x600300F3);
    // TextStream WriteLine()
    bindRun(t, HostedLanguage::ZoVbs1, 670, 670, 0x600300F2);
    // Abs()
    bindRun(t, HostedLanguage::ZoVbs1, 671, 671, 0x600300FE);
    // Array()
    bindRun(t, HostedLanguage::ZoVbs1, 672, 672, 0x600300F4);
    // Asc()
    bindRun(t, HostedLanguage::ZoVbs1, 673, 673, 0x600300FF);
    // AscB()
    bindRun(t, HostedLanguage::ZoVbs1, 674, 674, 0x60030100);
    // AscW()
    bindRun(t, HostedLanguage::ZoVbs1, 675, 675, 0x60030101);
    // Atn()
    bindRun(t, HostedLanguage::ZoVbs1, 676, 676, 0x6003012F);
    // Call
    bindRun(t, HostedLanguage::ZoVbs1, 677, 677, 0x60030164);
    // CBool(), CByte(), CCur(), CDate(), CDbl()
    bindRun(t, HostedLanguage::ZoVbs1, 678, 682, 0x60030107);
    // Chr()
    bindRun(t, HostedLanguage::ZoVbs1, 683, 683, 0x60030103);
    // ChrB()
    bindRun(t, HostedLanguage::ZoVbs1, 684, 684, 0x60030104);
    // ChrW()
    bindRun(t, HostedLanguage::ZoVbs1, 685, 685, 0x60030105);
    // CInt(), CLng()
    bindRun(t, HostedLanguage::ZoVbs1, 686, 687, 0x6003010C);
    // Const
    bindRun(t, HostedLanguage::ZoVbs1, 688, 688, 0x60030165);
    // Cos()
    bindRun(t, HostedLanguage::ZoVbs1, 689, 689, 0x60030130);
    // CreateObject()
    bindRun(t, HostedLanguage::ZoVbs1, 690, 690, 0x60030139);
    // CSng(), CStr()
    bindRun(t, HostedLanguage::ZoVbs1, 691, 692, 0x6003010E);
    // Date, DateAdd(), DateDiff(), DatePart(), DateSerial(), DateValue(), Day()
    bindRun(t, HostedLanguage::ZoVbs1, 693, 699, 0x60030115);
    // Dim
    bindRun(t, HostedLanguage::ZoVbs1, 700, 700, 0x60030169);
    // Do... Loop
    bindRun(t, HostedLanguage::ZoVbs1, 701, 701, 0x6003016B);
    // Empty
    bindRun(t, HostedLanguage::ZoVbs1, 702, 702, 0x600300F9);
    // Erase()
    bindRun(t, HostedLanguage::ZoVbs1, 703, 703, 0x600300F5);
    // Exp()
    bindRun(t, HostedLanguage::ZoVbs1, 704, 704, 0x60030133);
    // False
    bindRun(t, HostedLanguage::ZoVbs1, 705, 705, 0x600300FD);
    // Filter()
    bindRun(t, HostedLanguage::ZoVbs1, 706, 706, 0x60030140);
    // Fix()
    bindRun(t, HostedLanguage::ZoVbs1, 707, 707, 0x60030112);
    // For... Each... Next
    bindRun(t, HostedLanguage::ZoVbs1, 708, 708, 0x6003016D);
    // For... Next
    bindRun(t, HostedLanguage::ZoVbs1, 709, 709, 0x6003016C);
    // FormatCurrency(), FormatDateTime(), FormatNumber(), FormatPercent()
    bindRun(t, HostedLanguage::ZoVbs1, 710, 713, 0x60030127);
    // Function
    bindRun(t, HostedLanguage::ZoVbs1, 714, 714, 0x60030166);
    // GetObject()
    bindRun(t, HostedLanguage::ZoVbs1, 715, 715, 0x6003013A);
    // Hex()
    bindRun(t, HostedLanguage::ZoVbs1, 716, 716, 0x60030110);
    // Hour()
    bindRun(t, HostedLanguage::ZoVbs1, 717, 717, 0x60030120);
    // If... Then... Else
    bindRun(t, HostedLanguage::ZoVbs1, 718, 718, 0x6003016E);
    // InputBox()
    bindRun(t, HostedLanguage::ZoVbs1, 719, 719, 0x6003012C);
    // InStr()
    bindRun(t, HostedLanguage::ZoVbs1, 720, 720, 0x60030141);
    // InStrB()
    bindRun(t, HostedLanguage::ZoVbs1, 721, 721, 0x60030142);
    // InStrRev()
    bindRun(t, HostedLanguage::ZoVbs1, 722, 722, 0x60030143);
    // Int()
    bindRun(t, HostedLanguage::ZoVbs1, 723, 723, 0x60030113);
    // IsArray(), IsDate(), IsEmpty(), IsNull(), IsNumeric(), IsObject()
    bindRun(t, HostedLanguage::ZoVbs1, 724, 729, 0x6003015C);
    // Join()
    bindRun(t, HostedLanguage::ZoVbs1, 730, 730, 0x60030145);
    // Len()
    bindRun(t, HostedLanguage::ZoVbs1, 731, 731, 0x6003014C);
    // LenB()
    bindRun(t, HostedLanguage::ZoVbs1, 732, 732, 0x6003014D);
    // Left()
    bindRun(t, HostedLanguage::ZoVbs1, 733, 733, 0x60030146);
    // LeftB()
    bindRun(t, HostedLanguage::ZoVbs1, 734, 734, 0x60030147);
    // LBound()
    bindRun(t, HostedLanguage::ZoVbs1, 735, 735, 0x600300F6);
    // LoadPicture()
    bindRun(t, HostedLanguage::ZoVbs1, 736, 736, 0x6003012D);
    // Log()
    bindRun(t, HostedLanguage::ZoVbs1, 737, 737, 0x60030134);
    // Month()
    bindRun(t, HostedLanguage::ZoVbs1, 738, 738, 0x6003011C);
    // Mid()
    bindRun(t, HostedLanguage::ZoVbs1, 739, 739, 0x60030153);
    // MidB()
    bindRun(t, HostedLanguage::ZoVbs1, 740, 740, 0x60030154);
    // Minute()
    bindRun(t, HostedLanguage::ZoVbs1, 741, 741, 0x60030121);
    // MsgBox()
    bindRun(t, HostedLanguage::ZoVbs1, 742, 742, 0x6003012E);
    // Nothing
    bindRun(t, HostedLanguage::ZoVbs1, 743, 743, 0x600300FA);
    // Now
    bindRun(t, HostedLanguage::ZoVbs1, 744, 744, 0x60030123);
    // Null
    bindRun(t, HostedLanguage::ZoVbs1, 745, 745, 0x600300FB);
    // Oct()
    bindRun(t, HostedLanguage::ZoVbs1, 746, 746, 0x60030111);
    // On Error
    bindRun(t, HostedLanguage::ZoVbs1, 747, 747, 0x6003012B);
    // Option Explicit
    bindRun(t, HostedLanguage::ZoVbs1, 748, 748, 0x6003013B);
    // Randomize
    bindRun(t, HostedLanguage::ZoVbs1, 749, 749, 0x60030136);
    // ReDim
    bindRun(t, HostedLanguage::ZoVbs1, 750, 750, 0x60030167);
    // Comments
    bindRun(t, HostedLanguage::ZoVbs1, 751, 751, 0x600300F8);
    // Replace()
    bindRun(t, HostedLanguage::ZoVbs1, 752, 752, 0x60030156);
    // Right()
    bindRun(t, HostedLanguage::ZoVbs1, 753, 753, 0x60030149);
    // RightB()
    bindRun(t, HostedLanguage::ZoVbs1, 754, 754, 0x6003014A);
    // Rnd()
    bindRun(t, HostedLanguage::ZoVbs1, 755, 755, 0x60030138);
    // Round()
    bindRun(t, HostedLanguage::ZoVbs1, 756, 756, 0x60030137);
    // Second()
    bindRun(t, HostedLanguage::ZoVbs1, 757, 757, 0x60030122);
    // ScriptEngine, ScriptEngineBuildVersion, ScriptEngineMajorVersion,
    // ScriptEngineMinorVersion
    bindRun(t, HostedLanguage::ZoVbs1, 758, 761, 0x6003013C);
    // Select... Case
    bindRun(t, HostedLanguage::ZoVbs1, 762, 762, 0x6003016F);
    // Set
    bindRun(t, HostedLanguage::ZoVbs1, 763, 763, 0x6003016A);
    // Sgn()
    bindRun(t, HostedLanguage::ZoVbs1, 764, 764, 0x60030114);
    // Sin()
    bindRun(t, HostedLanguage::ZoVbs1, 765, 765, 0x60030131);
    // Space(), Split()
    bindRun(t, HostedLanguage::ZoVbs1, 766, 767, 0x60030157);
    // Sqr()
    bindRun(t, HostedLanguage::ZoVbs1, 768, 768, 0x60030135);
    // StrComp(), String(), StrReverse()
    bindRun(t, HostedLanguage::ZoVbs1, 769, 771, 0x60030159);
    // Sub
    bindRun(t, HostedLanguage::ZoVbs1, 772, 772, 0x60030168);
    // Tan()
    bindRun(t, HostedLanguage::ZoVbs1, 773, 773, 0x60030132);
    // Time, TimeSerial(), TimeValue()
    bindRun(t, HostedLanguage::ZoVbs1, 774, 776, 0x60030124);
    // Trim()
    bindRun(t, HostedLanguage::ZoVbs1, 777, 777, 0x6003014F);
    // LTrim()
    bindRun(t, HostedLanguage::ZoVbs1, 778, 778, 0x60030150);
    // RTrim()
    bindRun(t, HostedLanguage::ZoVbs1, 779, 779, 0x60030151);
    // True
    bindRun(t, HostedLanguage::ZoVbs1, 780, 780, 0x600300FC);
    // TypeName()
    bindRun(t, HostedLanguage::ZoVbs1, 781, 781, 0x60030162);
    // UBound()
    bindRun(t, HostedLanguage::ZoVbs1, 782, 782, 0x600300F7);
    // VarType()
    bindRun(t, HostedLanguage::ZoVbs1, 783, 783, 0x60030163);
    // WeekDay(), WeekDayName()
    bindRun(t, HostedLanguage::ZoVbs1, 784, 785, 0x6003011E);
    // While... Wend
    bindRun(t, HostedLanguage::ZoVbs1, 786, 786, 0x60030170);
    // Year()
    bindRun(t, HostedLanguage::ZoVbs1, 787, 787, 0x6003011D);
    // +, -, ^
    bindRun(t, HostedLanguage::ZoVbs1, 788, 790, 0x60030171);
    // *, /, \, &, =, <>, <, <=, >, >=
    bindRun(t, HostedLanguage::ZoVbs1, 791, 800, 0x60030175);
    // And
    bindRun(t, HostedLanguage::ZoVbs1, 801, 801, 0x60030180);
    // Eqv, Imp
    bindRun(t, HostedLanguage::ZoVbs1, 802, 803, 0x60030184);
    // Is
    bindRun(t, HostedLanguage::ZoVbs1, 804, 804, 0x6003017F);
    // Mod
    bindRun(t, HostedLanguage::ZoVbs1, 805, 805, 0x60030174);
    // Not
    bindRun(t, HostedLanguage::ZoVbs1, 806, 806, 0x60030183);
    // Or
    bindRun(t, HostedLanguage::ZoVbs1, 807, 807, 0x60030181);
    // The suffix families, in place of the plain rows of their numbers.
    bindSuffix(t, 673, ascFamily, u"");
    bindSuffix(t, 674, ascFamily, u"B");
    bindSuffix(t, 675, ascFamily, u"W");
    bindSuffix(t, 683, chrFamily, u"");
    bindSuffix(t, 684, chrFamily, u"B");
    bindSuffix(t, 685, chrFamily, u"W");
    bindSuffix(t, 720, inStrFamily, u"");
    bindSuffix(t, 721, inStrFamily, u"B");
    bindSuffix(t, 722, inStrFamily, u"Rev");
    bindSuffix(t, 731, lenFamily, u"");
    bindSuffix(t, 732, lenFamily, u"B");
    bindSuffix(t, 733, leftFamily, u"");
    bindSuffix(t, 734, leftFamily, u"B");
    bindSuffix(t, 739, midFamily, u"");
    bindSuffix(t, 740, midFamily, u"B");
    bindSuffix(t, 753, rightFamily, u"");
    bindSuffix(t, 754, rightFamily, u"B");
    bindSuffix(t, 777, trimFamily, u"");
    bindSuffix(t, 778, trimFamily, u"L");
    bindSuffix(t, 779, trimFamily, u"R");
}

} // namespace zova::scrpad
