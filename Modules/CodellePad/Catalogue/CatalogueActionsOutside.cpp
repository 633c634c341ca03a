// The actions of the outside language controls: the VBScript entries, 640 to 807, into
// ZoVbs1; the Active Server Pages entries, 809 to 826, into ZoAsp1; the HTML object model
// entries, 827 to 1065, into ZoHom1. Each row is a run of numbers bound to consecutive
// member identifiers; the identifiers are the controls' own, so no rule yields them.
// Numbers missing from the runs (808, 872, 923 to 956, 976, 1012, 1029, 1036) run nothing.
#include "CatalogueActions.h"

namespace zova::scrpad {

namespace {

// Every member the actions call has an identifier 0x60030xxx.
constexpr int32_t id(int32_t low) {
    // The OR only sets the high bits, since every low value in these tables is below 0x10000. For
    // example, id(0x0D9) yields 0x600300D9, the same kind of full literal that ModASP.cpp spells
    // out. Because it is constexpr, it folds into each table row.
    return 0x60030000 | low;
}

} // namespace

// The eight families of names told apart by a letter or a syllable (Asc, AscB, AscW) reach
// their members through a suffix; their numbers also stand in the plain runs, with the
// member their own suffix selects, and the suffix rows replace them.
const std::vector<MemberRun>& vbScriptRuns() {
    // The table is built once, on the first call, as a function-local static whose initialisation
    // C++ makes thread-safe; later calls return the same vector by reference. Checked one by one,
    // the rows run in increasing order and cover 640 to 807 with no gap. A row {first, last,
    // id(x)} spans last - first + 1 numbers, so {647, 660, id(0x0DC)} holds fourteen numbers
    // starting at member 0x600300DC.
    static const std::vector<MemberRun> runs{
        {640, 640, id(0x0D9)}, {641, 642, id(0x0D5)}, {643, 643, id(0x0DA)}, {644, 644, id(0x0D7)},
        {645, 645, id(0x0DB)}, {646, 646, id(0x0D8)}, {647, 660, id(0x0DC)}, {661, 661, id(0x0EC)},
        {662, 663, id(0x0EA)}, {664, 668, id(0x0ED)}, {669, 669, id(0x0F3)}, {670, 670, id(0x0F2)},
        {671, 671, id(0x0FE)}, {672, 672, id(0x0F4)}, {673, 673, id(0x0FF)}, {674, 674, id(0x100)},
        {675, 675, id(0x101)}, {676, 676, id(0x12F)}, {677, 677, id(0x164)}, {678, 682, id(0x107)},
        {683, 683, id(0x103)}, {684, 684, id(0x104)}, {685, 685, id(0x105)}, {686, 687, id(0x10C)},
        {688, 688, id(0x165)}, {689, 689, id(0x130)}, {690, 690, id(0x139)}, {691, 692, id(0x10E)},
        {693, 699, id(0x115)}, {700, 700, id(0x169)}, {701, 701, id(0x16B)}, {702, 702, id(0x0F9)},
        {703, 703, id(0x0F5)}, {704, 704, id(0x133)}, {705, 705, id(0x0FD)}, {706, 706, id(0x140)},
        {707, 707, id(0x112)}, {708, 708, id(0x16D)}, {709, 709, id(0x16C)}, {710, 713, id(0x127)},
        {714, 714, id(0x166)}, {715, 715, id(0x13A)}, {716, 716, id(0x110)}, {717, 717, id(0x120)},
        {718, 718, id(0x16E)}, {719, 719, id(0x12C)}, {720, 720, id(0x141)}, {721, 721, id(0x142)},
        {722, 722, id(0x143)}, {723, 723, id(0x113)}, {724, 729, id(0x15C)}, {730, 730, id(0x145)},
        {731, 731, id(0x14C)}, {732, 732, id(0x14D)}, {733, 733, id(0x146)}, {734, 734, id(0x147)},
        {735, 735, id(0x0F6)}, {736, 736, id(0x12D)}, {737, 737, id(0x134)}, {738, 738, id(0x11C)},
        {739, 739, id(0x153)}, {740, 740, id(0x154)}, {741, 741, id(0x121)}, {742, 742, id(0x12E)},
        {743, 743, id(0x0FA)}, {744, 744, id(0x123)}, {745, 745, id(0x0FB)}, {746, 746, id(0x111)},
        {747, 747, id(0x12B)}, {748, 748, id(0x13B)}, {749, 749, id(0x136)}, {750, 750, id(0x167)},
        {751, 751, id(0x0F8)}, {752, 752, id(0x156)}, {753, 753, id(0x149)}, {754, 754, id(0x14A)},
        {755, 755, id(0x138)}, {756, 756, id(0x137)}, {757, 757, id(0x122)}, {758, 761, id(0x13C)},
        {762, 762, id(0x16F)}, {763, 763, id(0x16A)}, {764, 764, id(0x114)}, {765, 765, id(0x131)},
        {766, 767, id(0x157)}, {768, 768, id(0x135)}, {769, 771, id(0x159)}, {772, 772, id(0x168)},
        {773, 773, id(0x132)}, {774, 776, id(0x124)}, {777, 777, id(0x14F)}, {778, 778, id(0x150)},
        {779, 779, id(0x151)}, {780, 780, id(0x0FC)}, {781, 781, id(0x162)}, {782, 782, id(0x0F7)},
        {783, 783, id(0x163)}, {784, 785, id(0x11E)}, {786, 786, id(0x170)}, {787, 787, id(0x11D)},
        {788, 790, id(0x171)}, {791, 800, id(0x175)}, {801, 801, id(0x180)}, {802, 803, id(0x184)},
        {804, 804, id(0x17F)}, {805, 805, id(0x174)}, {806, 806, id(0x183)}, {807, 807, id(0x181)},
    };
    return runs;
}

// Each family is keyed by the number its unsuffixed name holds in vbScriptRuns, and its suffix
// list repeats that number's member and the ones after it. Asc at 673 lists 0x600300FF, 0x60030100
// and 0x60030101, exactly what the plain rows 673, 674 and 675 carry. All eight families follow
// this, so changing a plain row without its family row puts the two out of step.
const std::vector<SuffixFamily>& vbScriptSuffixFamilies() {
    // Every family names ZoVbs1, the same language ModVBScript passes to bindRuns for the plain
    // rows.
    constexpr auto vbs = HostedLanguage::ZoVbs1;
    // Each entry pairs a suffix text with a member, and the empty suffix u"" carries the plain
    // name's own member. So the family for 731 maps the unsuffixed form to 0x6003014C and "B" to
    // 0x6003014D.
    static const std::vector<SuffixFamily> families{
        {673, {vbs, {{u"", id(0x0FF)}, {u"B", id(0x100)}, {u"W", id(0x101)}}}},   // Asc
        {683, {vbs, {{u"", id(0x103)}, {u"B", id(0x104)}, {u"W", id(0x105)}}}},   // Chr
        {720, {vbs, {{u"", id(0x141)}, {u"B", id(0x142)}, {u"Rev", id(0x143)}}}}, // InStr
        {731, {vbs, {{u"", id(0x14C)}, {u"B", id(0x14D)}}}},                      // Len
        {733, {vbs, {{u"", id(0x146)}, {u"B", id(0x147)}}}},                      // Left
        {739, {vbs, {{u"", id(0x153)}, {u"B", id(0x154)}}}},                      // Mid
        {753, {vbs, {{u"", id(0x149)}, {u"B", id(0x14A)}}}},                      // Right
        {777, {vbs, {{u"", id(0x14F)}, {u"L", id(0x150)}, {u"R", id(0x151)}}}},   // Trim
    };
    return families;
}

// The twelve rows cover 809 to 826 without a gap and hold the same numbers and identifiers as the
// bindRun calls in ModASP.cpp. For instance, {815, 817, id(0x033)} spans 815, 816 and 817, the
// three Request entries of the ASP tree.
const std::vector<MemberRun>& aspRuns() {
    static const std::vector<MemberRun> runs{
        {809, 809, id(0x02C)}, {810, 812, id(0x038)}, {813, 813, id(0x03D)}, {814, 814, id(0x03C)},
        {815, 817, id(0x033)}, {818, 818, id(0x032)}, {819, 819, id(0x036)}, {820, 822, id(0x02D)},
        {823, 823, id(0x031)}, {824, 824, id(0x030)}, {825, 825, id(0x037)}, {826, 826, id(0x03B)},
    };
    return runs;
}

// 896 (the form's handleEvent()) and 909 (the document's) share one member.
const std::vector<MemberRun>& objectModelRuns() {
    // Unlike the other two tables, this one skips numbers, so a row's first value is not always
    // one past the previous row's last: {922, 922, id(0x055)} is followed by {957, 957,
    // id(0x04C)}. Rows still run in increasing order, and a multi-number row such as {848, 855,
    // id(0x05C)} covers eight numbers, with {856, 856, id(0x05B)} starting just after. The
    // identifiers rise and fall from row to row, so each row has to be checked on its own.
    static const std::vector<MemberRun> runs{
        {827, 828, id(0x00B)},   {829, 829, id(0x0AE)},   {830, 831, id(0x00D)},
        {832, 832, id(0x012)},   {833, 833, id(0x0AA)},   {834, 834, id(0x00F)},
        {835, 837, id(0x0AF)},   {838, 838, id(0x0AB)},   {839, 839, id(0x011)},
        {840, 840, id(0x010)},   {841, 841, id(0x014)},   {842, 842, id(0x022)},
        {843, 843, id(0x04D)},   {844, 844, id(0x094)},   {845, 845, id(0x093)},
        {846, 846, id(0x05A)},   {847, 847, id(0x059)},   {848, 855, id(0x05C)},
        {856, 856, id(0x05B)},   {857, 857, id(0x064)},   {858, 859, id(0x04F)},
        {860, 860, id(0x04A)},   {861, 861, id(0x049)},   {862, 862, id(0x057)},
        {863, 863, id(0x0B3)},   {864, 864, id(0x066)},   {865, 865, id(0x065)},
        {866, 866, id(0x054)},   {867, 867, id(0x0B4)},   {868, 868, id(0x068)},
        {869, 869, id(0x077)},   {870, 870, id(0x06E)},   {871, 871, id(0x075)},
        {873, 873, id(0x070)},   {874, 874, id(0x0E5)},   {875, 875, id(0x071)},
        {876, 876, id(0x076)},   {877, 877, id(0x0E9)},   {878, 878, id(0x0E6)},
        {879, 879, id(0x072)},   {880, 880, id(0x06D)},   {881, 881, id(0x073)},
        {882, 882, id(0x078)},   {883, 883, id(0x0E8)},   {884, 884, id(0x074)},
        {885, 885, id(0x0EB)},   {886, 886, id(0x0EA)},   {887, 887, id(0x06F)},
        {888, 888, id(0x0E7)},   {889, 889, id(0x0E2)},   {890, 891, id(0x069)},
        {892, 892, id(0x067)},   {893, 893, id(0x0F9)},   {894, 894, id(0x06C)},
        {895, 895, id(0x06B)},   {896, 896, id(0x051)},   {897, 897, id(0x07F)},
        {898, 900, id(0x07A)},   {901, 901, id(0x080)},   {902, 902, id(0x07D)},
        {903, 903, id(0x081)},   {904, 904, id(0x079)},   {905, 905, id(0x07E)},
        {906, 907, id(0x0FA)},   {908, 908, id(0x04B)},   {909, 909, id(0x051)},
        {910, 915, id(0x083)},   {916, 916, id(0x082)},   {917, 917, id(0x0E0)},
        {918, 920, id(0x089)},   {921, 921, id(0x0E1)},   {922, 922, id(0x055)},
        {957, 957, id(0x04C)},   {958, 958, id(0x09D)},   {959, 960, id(0x098)},
        {961, 961, id(0x096)},   {962, 962, id(0x09B)},   {963, 963, id(0x09A)},
        {964, 964, id(0x097)},   {965, 965, id(0x09C)},   {966, 966, id(0x095)},
        {967, 967, id(0x09E)},   {968, 969, id(0x0D7)},   {970, 970, id(0x092)},
        {971, 971, id(0x08E)},   {972, 972, id(0x08C)},   {973, 973, id(0x090)},
        {974, 974, id(0x08F)},   {975, 975, id(0x08D)},   {977, 977, id(0x0DA)},
        {978, 978, id(0x091)},   {979, 979, id(0x048)},   {980, 983, id(0x0DB)},
        {984, 984, id(0x058)},   {985, 986, id(0x052)},   {987, 987, id(0x056)},
        {988, 988, id(0x0DF)},   {989, 989, id(0x04E)},   {990, 991, id(0x046)},
        {992, 993, id(0x015)},   {994, 994, id(0x018)},   {995, 995, id(0x03B)},
        {996, 996, id(0x0EC)},   {997, 998, id(0x03C)},   {999, 999, id(0x03A)},
        {1000, 1001, id(0x0ED)}, {1002, 1002, id(0x017)}, {1003, 1005, id(0x023)},
        {1006, 1006, id(0x039)}, {1007, 1007, id(0x035)}, {1008, 1008, id(0x033)},
        {1009, 1009, id(0x037)}, {1010, 1010, id(0x036)}, {1011, 1011, id(0x034)},
        {1013, 1013, id(0x0F7)}, {1014, 1014, id(0x038)}, {1015, 1015, id(0x026)},
        {1016, 1017, id(0x019)}, {1018, 1018, id(0x02E)}, {1019, 1019, id(0x01B)},
        {1020, 1024, id(0x03E)}, {1025, 1028, id(0x0EF)}, {1030, 1030, id(0x043)},
        {1031, 1034, id(0x0F3)}, {1035, 1035, id(0x044)}, {1037, 1038, id(0x027)},
        {1039, 1040, id(0x0AC)}, {1041, 1041, id(0x02F)}, {1042, 1042, id(0x029)},
        {1043, 1047, id(0x01C)}, {1048, 1049, id(0x0A8)}, {1050, 1053, id(0x09F)},
        {1054, 1054, id(0x0B2)}, {1055, 1055, id(0x02A)}, {1056, 1057, id(0x0A4)},
        {1058, 1058, id(0x031)}, {1059, 1059, id(0x021)}, {1060, 1060, id(0x013)},
        {1061, 1061, id(0x02B)}, {1062, 1062, id(0x0A6)}, {1063, 1064, id(0x02C)},
        {1065, 1065, id(0x032)},
    };
    return runs;
}

// Order matters for the eight family numbers, which both steps bind. The plain runs are bound
// first and the families after, which is the order the suffix rows need in order to replace the
// plain ones.
void ModVBScript(CatalogueTable& table) {
    bindRuns(table, HostedLanguage::ZoVbs1, vbScriptRuns());
    // There is one bindSuffixes call per family, taking the eight in table order from 673 up to
    // 777.
    for (const SuffixFamily& family : vbScriptSuffixFamilies())
        bindSuffixes(table, family);
}

// Only plain runs are bound here, because no ASP entry has a suffix family and every number from
// 809 to 826 comes from aspRuns.
void ModASP(CatalogueTable& table) {
    bindRuns(table, HostedLanguage::ZoAsp1, aspRuns());
}

// Binds the object-model table under ZoHom1; the numbers the table skips get no row from this
// call.
void ModObjectModel(CatalogueTable& table) {
    bindRuns(table, HostedLanguage::ZoHom1, objectModelRuns());
}

} // namespace zova::scrpad
