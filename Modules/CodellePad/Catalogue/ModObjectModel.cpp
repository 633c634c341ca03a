// The actions of the HTML object model entries, 827 to 1065, into ZoHom1.
#include "CatalogueActions.h"

namespace zova::scrpad {

void ModObjectModel(CatalogueTable& t) {
    // window alert(), back()
    bindRun(t, HostedLanguage::ZoHom1, 827, 828, 0x6003000B);
    // window blur()
    bindRun(t, HostedLanguage::ZoHom1, 829, 829, 0x600300AE);
    // window captureEvents(), clearInterval()
    bindRun(t, HostedLanguage::ZoHom1, 830, 831, 0x6003000D);
    // window close()
    bindRun(t, HostedLanguage::ZoHom1, 832, 832, 0x60030012);
    // window closed
    bindRun(t, HostedLanguage::ZoHom1, 833, 833, 0x600300AA);
    // window confirm()
    bindRun(t, HostedLanguage::ZoHom1, 834, 834, 0x6003000F);
    // window disableExternalCapture(), enableExternalCapture(), focus()
    bindRun(t, HostedLanguage::ZoHom1, 835, 837, 0x600300AF);
    // window length
    bindRun(t, HostedLanguage::ZoHom1, 838, 838, 0x600300AB);
    // window open()
    bindRun(t, HostedLanguage::ZoHom1, 839, 839, 0x60030011);
    // window prompt()
    bindRun(t, HostedLanguage::ZoHom1, 840, 840, 0x60030010);
    // window clearTimeout()
    bindRun(t, HostedLanguage::ZoHom1, 841, 841, 0x60030014);
    // window defaultStatus
    bindRun(t, HostedLanguage::ZoHom1, 842, 842, 0x60030022);
    // document aLinkColor
    bindRun(t, HostedLanguage::ZoHom1, 843, 843, 0x6003004D);
    // document.anchors name
    bindRun(t, HostedLanguage::ZoHom1, 844, 844, 0x60030094);
    // document.anchors length
    bindRun(t, HostedLanguage::ZoHom1, 845, 845, 0x60030093);
    // document.applets name
    bindRun(t, HostedLanguage::ZoHom1, 846, 846, 0x6003005A);
    // document.applets length
    bindRun(t, HostedLanguage::ZoHom1, 847, 847, 0x60030059);
    // document.areas hash, host, hostname, href, pathname, port, protocol, search
    bindRun(t, HostedLanguage::ZoHom1, 848, 855, 0x6003005C);
    // document.areas length
    bindRun(t, HostedLanguage::ZoHom1, 856, 856, 0x6003005B);
    // document.areas target
    bindRun(t, HostedLanguage::ZoHom1, 857, 857, 0x60030064);
    // document bgColor, captureEvents()
    bindRun(t, HostedLanguage::ZoHom1, 858, 859, 0x6003004F);
    // document clear()
    bindRun(t, HostedLanguage::ZoHom1, 860, 860, 0x6003004A);
    // document close()
    bindRun(t, HostedLanguage::ZoHom1, 861, 861, 0x60030049);
    // document cookie
    bindRun(t, HostedLanguage::ZoHom1, 862, 862, 0x60030057);
    // document domain
    bindRun(t, HostedLanguage::ZoHom1, 863, 863, 0x600300B3);
    // document.embeds name
    bindRun(t, HostedLanguage::ZoHom1, 864, 864, 0x60030066);
    // document.embeds length
    bindRun(t, HostedLanguage::ZoHom1, 865, 865, 0x60030065);
    // document fgColor
    bindRun(t, HostedLanguage::ZoHom1, 866, 866, 0x60030054);
    // document formName
    bindRun(t, HostedLanguage::ZoHom1, 867, 867, 0x600300B4);
    // document.forms action
    bindRun(t, HostedLanguage::ZoHom1, 868, 868, 0x60030068);
    // form element blur()
    bindRun(t, HostedLanguage::ZoHom1, 869, 869, 0x60030077);
    // form element checked
    bindRun(t, HostedLanguage::ZoHom1, 870, 870, 0x6003006E);
    // form element click()
    bindRun(t, HostedLanguage::ZoHom1, 871, 871, 0x60030075);
    // form element defaultChecked
    bindRun(t, HostedLanguage::ZoHom1, 873, 873, 0x60030070);
    // option defaultSelected
    bindRun(t, HostedLanguage::ZoHom1, 874, 874, 0x600300E5);
    // form element defaultValue
    bindRun(t, HostedLanguage::ZoHom1, 875, 875, 0x60030071);
    // form element focus()
    bindRun(t, HostedLanguage::ZoHom1, 876, 876, 0x60030076);
    // form element form
    bindRun(t, HostedLanguage::ZoHom1, 877, 877, 0x600300E9);
    // form element handleEvent()
    bindRun(t, HostedLanguage::ZoHom1, 878, 878, 0x600300E6);
    // select length
    bindRun(t, HostedLanguage::ZoHom1, 879, 879, 0x60030072);
    // form element name
    bindRun(t, HostedLanguage::ZoHom1, 880, 880, 0x6003006D);
    // select options
    bindRun(t, HostedLanguage::ZoHom1, 881, 881, 0x60030073);
    // form element select()
    bindRun(t, HostedLanguage::ZoHom1, 882, 882, 0x60030078);
    // option selected
    bindRun(t, HostedLanguage::ZoHom1, 883, 883, 0x600300E8);
    // select selectedIndex
    bindRun(t, HostedLanguage::ZoHom1, 884, 884, 0x60030074);
    // option text
    bindRun(t, HostedLanguage::ZoHom1, 885, 885, 0x600300EB);
    // form element type
    bindRun(t, HostedLanguage::ZoHom1, 886, 886, 0x600300EA);
    // form element value
    bindRun(t, HostedLanguage::ZoHom1, 887, 887, 0x6003006F);
    // document.forms.elements length
    bindRun(t, HostedLanguage::ZoHom1, 888, 888, 0x600300E7);
    // document.forms name
    bindRun(t, HostedLanguage::ZoHom1, 889, 889, 0x600300E2);
    // document.forms encoding, method
    bindRun(t, HostedLanguage::ZoHom1, 890, 891, 0x60030069);
    // document.forms length
    bindRun(t, HostedLanguage::ZoHom1, 892, 892, 0x60030067);
    // document.forms reset()
    bindRun(t, HostedLanguage::ZoHom1, 893, 893, 0x600300F9);
    // document.forms submit()
    bindRun(t, HostedLanguage::ZoHom1, 894, 894, 0x6003006C);
    // document.forms target
    bindRun(t, HostedLanguage::ZoHom1, 895, 895, 0x6003006B);
    // document.forms handleEvent()
    bindRun(t, HostedLanguage::ZoHom1, 896, 896, 0x60030051);
    // document.frames clearInterval()
    bindRun(t, HostedLanguage::ZoHom1, 897, 897, 0x6003007F);
    // document.frames frames, name, parent
    bindRun(t, HostedLanguage::ZoHom1, 898, 900, 0x6003007A);
    // document.frames print()
    bindRun(t, HostedLanguage::ZoHom1, 901, 901, 0x60030080);
    // document.frames self
    bindRun(t, HostedLanguage::ZoHom1, 902, 902, 0x6003007D);
    // document.frames setInterval()
    bindRun(t, HostedLanguage::ZoHom1, 903, 903, 0x60030081);
    // document.frames length
    bindRun(t, HostedLanguage::ZoHom1, 904, 904, 0x60030079);
    // document.frames window
    bindRun(t, HostedLanguage::ZoHom1, 905, 905, 0x6003007E);
    // document.frames blur(), focus()
    bindRun(t, HostedLanguage::ZoHom1, 906, 907, 0x600300FA);
    // document getSelection()
    bindRun(t, HostedLanguage::ZoHom1, 908, 908, 0x6003004B);
    // document handleEvent()
    bindRun(t, HostedLanguage::ZoHom1, 909, 909, 0x60030051);
    // document.images border, complete, height, hspace, lowsrc, name
    bindRun(t, HostedLanguage::ZoHom1, 910, 915, 0x60030083);
    // document.images length
    bindRun(t, HostedLanguage::ZoHom1, 916, 916, 0x60030082);
    // document.images prototype
    bindRun(t, HostedLanguage::ZoHom1, 917, 917, 0x600300E0);
    // document.images src, vspace, width
    bindRun(t, HostedLanguage::ZoHom1, 918, 920, 0x60030089);
    // document.images handleEvent()
    bindRun(t, HostedLanguage::ZoHom1, 921, 921, 0x600300E1);
    // document lastModified
    bindRun(t, HostedLanguage::ZoHom1, 922, 922, 0x60030055);
    // document linkColor
    bindRun(t, HostedLanguage::ZoHom1, 957, 957, 0x6003004C);
    // document.links hash
    bindRun(t, HostedLanguage::ZoHom1, 958, 958, 0x6003009D);
    // document.links host, hostname
    bindRun(t, HostedLanguage::ZoHom1, 959, 960, 0x60030098);
    // document.links href
    bindRun(t, HostedLanguage::ZoHom1, 961, 961, 0x60030096);
    // document.links pathname
    bindRun(t, HostedLanguage::ZoHom1, 962, 962, 0x6003009B);
    // document.links port
    bindRun(t, HostedLanguage::ZoHom1, 963, 963, 0x6003009A);
    // document.links protocol
    bindRun(t, HostedLanguage::ZoHom1, 964, 964, 0x60030097);
    // document.links search
    bindRun(t, HostedLanguage::ZoHom1, 965, 965, 0x6003009C);
    // document.links length
    bindRun(t, HostedLanguage::ZoHom1, 966, 966, 0x60030095);
    // document.links target
    bindRun(t, HostedLanguage::ZoHom1, 967, 967, 0x6003009E);
    // document.links text, handleEvent()
    bindRun(t, HostedLanguage::ZoHom1, 968, 969, 0x600300D7);
    // document.location hash
    bindRun(t, HostedLanguage::ZoHom1, 970, 970, 0x60030092);
    // document.location hostname
    bindRun(t, HostedLanguage::ZoHom1, 971, 971, 0x6003008E);
    // document.location href
    bindRun(t, HostedLanguage::ZoHom1, 972, 972, 0x6003008C);
    // document.location pathname
    bindRun(t, HostedLanguage::ZoHom1, 973, 973, 0x60030090);
    // document.location port
    bindRun(t, HostedLanguage::ZoHom1, 974, 974, 0x6003008F);
    // document.location protocol
    bindRun(t, HostedLanguage::ZoHom1, 975, 975, 0x6003008D);
    // document.location replace()
    bindRun(t, HostedLanguage::ZoHom1, 977, 977, 0x600300DA);
    // document.location search
    bindRun(t, HostedLanguage::ZoHom1, 978, 978, 0x60030091);
    // document open()
    bindRun(t, HostedLanguage::ZoHom1, 979, 979, 0x60030048);
    // document.plugins description, filename, length, name
    bindRun(t, HostedLanguage::ZoHom1, 980, 983, 0x600300DB);
    // document referrer
    bindRun(t, HostedLanguage::ZoHom1, 984, 984, 0x60030058);
    // document releaseEvents(), routeEvent()
    bindRun(t, HostedLanguage::ZoHom1, 985, 986, 0x60030052);
    // document title
    bindRun(t, HostedLanguage::ZoHom1, 987, 987, 0x60030056);
    // document URL
    bindRun(t, HostedLanguage::ZoHom1, 988, 988, 0x600300DF);
    // document vLinkColor
    bindRun(t, HostedLanguage::ZoHom1, 989, 989, 0x6003004E);
    // document write(), writeLn()
    bindRun(t, HostedLanguage::ZoHom1, 990, 991, 0x60030046);
    // window find(), forward()
    bindRun(t, HostedLanguage::ZoHom1, 992, 993, 0x60030015);
    // window handleEvent()
    bindRun(t, HostedLanguage::ZoHom1, 994, 994, 0x60030018);
    // history back()
    bindRun(t, HostedLanguage::ZoHom1, 995, 995, 0x6003003B);
    // history current
    bindRun(t, HostedLanguage::ZoHom1, 996, 996, 0x600300EC);
    // history forward(), go()
    bindRun(t, HostedLanguage::ZoHom1, 997, 998, 0x6003003C);
    // history length
    bindRun(t, HostedLanguage::ZoHom1, 999, 999, 0x6003003A);
    // history next, previous
    bindRun(t, HostedLanguage::ZoHom1, 1000, 1001, 0x600300ED);
    // window home()
    bindRun(t, HostedLanguage::ZoHom1, 1002, 1002, 0x60030017);
    // window innerHeight, innerWidth, locationbar
    bindRun(t, HostedLanguage::ZoHom1, 1003, 1005, 0x60030023);
    // location hash
    bindRun(t, HostedLanguage::ZoHom1, 1006, 1006, 0x60030039);
    // location hostname
    bindRun(t, HostedLanguage::ZoHom1, 1007, 1007, 0x60030035);
    // location href
    bindRun(t, HostedLanguage::ZoHom1, 1008, 1008, 0x60030033);
    // location pathname
    bindRun(t, HostedLanguage::ZoHom1, 1009, 1009, 0x60030037);
    // location port
    bindRun(t, HostedLanguage::ZoHom1, 1010, 1010, 0x60030036);
    // location protocol
    bindRun(t, HostedLanguage::ZoHom1, 1011, 1011, 0x60030034);
    // location replace()
    bindRun(t, HostedLanguage::ZoHom1, 1013, 1013, 0x600300F7);
    // location search
    bindRun(t, HostedLanguage::ZoHom1, 1014, 1014, 0x60030038);
    // window menubar
    bindRun(t, HostedLanguage::ZoHom1, 1015, 1015, 0x60030026);
    // window moveBy(), moveTo()
    bindRun(t, HostedLanguage::ZoHom1, 1016, 1017, 0x60030019);
    // window name
    bindRun(t, HostedLanguage::ZoHom1, 1018, 1018, 0x6003002E);
    // window navigate()
    bindRun(t, HostedLanguage::ZoHom1, 1019, 1019, 0x6003001B);
    // navigator appCodeName, appName, appVersion, javaEnabled(), language
    bindRun(t, HostedLanguage::ZoHom1, 1020, 1024, 0x6003003E);
    // navigator.mimeTypes description, enabledPlugin, suffixes, type
    bindRun(t, HostedLanguage::ZoHom1, 1025, 1028, 0x600300EF);
    // navigator platform
    bindRun(t, HostedLanguage::ZoHom1, 1030, 1030, 0x60030043);
    // navigator.plugins description, filename, length, name
    bindRun(t, HostedLanguage::ZoHom1, 1031, 1034, 0x600300F3);
    // navigator userAgent
    bindRun(t, HostedLanguage::ZoHom1, 1035, 1035, 0x60030044);
    // window outerHeight, outerWidth
    bindRun(t, HostedLanguage::ZoHom1, 1037, 1038, 0x60030027);
    // window pageXOffset, pageYOffset
    bindRun(t, HostedLanguage::ZoHom1, 1039, 1040, 0x600300AC);
    // parent name
    bindRun(t, HostedLanguage::ZoHom1, 1041, 1041, 0x6003002F);
    // window personalbar
    bindRun(t, HostedLanguage::ZoHom1, 1042, 1042, 0x60030029);
    // window print(), releaseEvents(), resizeBy(), resizeTo(), routeEvent()
    bindRun(t, HostedLanguage::ZoHom1, 1043, 1047, 0x6003001C);
    // screen availHeight, availWidth
    bindRun(t, HostedLanguage::ZoHom1, 1048, 1049, 0x600300A8);
    // screen colorDepth, height, pixelDepth, width
    bindRun(t, HostedLanguage::ZoHom1, 1050, 1053, 0x6003009F);
    // window scroll()
    bindRun(t, HostedLanguage::ZoHom1, 1054, 1054, 0x600300B2);
    // window scrollbars
    bindRun(t, HostedLanguage::ZoHom1, 1055, 1055, 0x6003002A);
    // window scrollBy(), scrollTo()
    bindRun(t, HostedLanguage::ZoHom1, 1056, 1057, 0x600300A4);
    // self name
    bindRun(t, HostedLanguage::ZoHom1, 1058, 1058, 0x60030031);
    // window setInterval()
    bindRun(t, HostedLanguage::ZoHom1, 1059, 1059, 0x60030021);
    // window setTimeout()
    bindRun(t, HostedLanguage::ZoHom1, 1060, 1060, 0x60030013);
    // window status
    bindRun(t, HostedLanguage::ZoHom1, 1061, 1061, 0x6003002B);
    // window statusbar
    bindRun(t, HostedLanguage::ZoHom1, 1062, 1062, 0x600300A6);
    // window stop(), toolbar
    bindRun(t, HostedLanguage::ZoHom1, 1063, 1064, 0x6003002C);
    // top name
    bindRun(t, HostedLanguage::ZoHom1, 1065, 1065, 0x60030032);
}

} // namespace zova::scrpad
