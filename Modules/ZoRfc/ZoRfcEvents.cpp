// The event interface of ZoRfc: one event per value list, each with one string
// parameter passed by value. The identifiers do not follow the order of the methods.
#include "ZoRfc.h"

namespace zova::rfc {

// ZoRfc has one event table, read from three places. The Control base gets it in the ZoRfc
// constructor so it can raise events. eventIdOf resolves each list's event name to its id while
// the method table is built. The class factory publishes it as the control's event interface. The
// function-local static is built on the first call and then shared, so each reference it returns
// stays valid for the program's life.
const MemberTable& ZoRfcEvents() {
    using K = MemberKind;
    using T = VarType;
    // There are sixty-one events, with ids 0x01 to 0x3D, each id used once, and each a Method with
    // a single String parameter. Ids are given explicitly, not by position: NextFrameName, 0x3A,
    // sits between 0x31 and 0x32. Methods find their event by name, so each name here must match
    // the event field of a ValueList or a colour binding in ZoRfc.cpp. Changing an id alters only
    // the id that handlers receive and what the enumeration tests expect. Parameter names are part
    // of the published interface, and the tests check that NextLoop's parameter is LoopValue.
    static const MemberTable t(
        "__ZoRfc", {
                       {"NextCharSet", 0x01, K::Method, {{"CharSet", T::String}}},
                       {"NextProtocol", 0x02, K::Method, {{"Protocol", T::String}}},
                       {"NextMimeType", 0x03, K::Method, {{"MimeType", T::String}}},
                       {"NextLang", 0x04, K::Method, {{"Lang", T::String}}},
                       {"NextLinkRelation", 0x05, K::Method, {{"Relation", T::String}}},
                       {"NextMedia", 0x06, K::Method, {{"Media", T::String}}},
                       {"NextHeadingAlign", 0x07, K::Method, {{"Align", T::String}}},
                       {"NextParagraphAlign", 0x08, K::Method, {{"Align", T::String}}},
                       {"NextDivisionAlign", 0x09, K::Method, {{"Align", T::String}}},
                       {"NextTableCellAlign", 0x0A, K::Method, {{"Align", T::String}}},
                       {"NextHorizontalRuleAlign", 0x0B, K::Method, {{"Align", T::String}}},
                       {"NextObjectAlign", 0x0C, K::Method, {{"Align", T::String}}},
                       {"NextImageAlign", 0x0D, K::Method, {{"Align", T::String}}},
                       {"NextFormInputAlign", 0x0E, K::Method, {{"Align", T::String}}},
                       {"NextFieldSetAlign", 0x0F, K::Method, {{"Align", T::String}}},
                       {"NextTableAlign", 0x10, K::Method, {{"Align", T::String}}},
                       {"NextTableCellVAlign", 0x11, K::Method, {{"VAlign", T::String}}},
                       {"NextTableRules", 0x12, K::Method, {{"Rules", T::String}}},
                       {"NextTableFrames", 0x13, K::Method, {{"Frames", T::String}}},
                       {"NextCaptionAlign", 0x14, K::Method, {{"Align", T::String}}},
                       {"NextDocumentType", 0x15, K::Method, {{"DocumentType", T::String}}},
                       {"NextDirection", 0x16, K::Method, {{"Direction", T::String}}},
                       {"NextScheme", 0x17, K::Method, {{"Scheme", T::String}}},
                       {"NextSpacerType", 0x18, K::Method, {{"SpacerType", T::String}}},
                       {"NextSpacerAlign", 0x19, K::Method, {{"Align", T::String}}},
                       {"NextClear", 0x1A, K::Method, {{"Clear", T::String}}},
                       {"NextTabAlign", 0x1B, K::Method, {{"Align", T::String}}},
                       {"NextDecimalPoint", 0x1C, K::Method, {{"DecimalPoint", T::String}}},
                       {"NextNoteClass", 0x1D, K::Method, {{"Class", T::String}}},
                       {"NextFormMethod", 0x1E, K::Method, {{"Method", T::String}}},
                       {"NextFormEncoding", 0x1F, K::Method, {{"Encoding", T::String}}},
                       {"NextBulletedListWrap", 0x20, K::Method, {{"Wrap", T::String}}},
                       {"NextDingBat", 0x21, K::Method, {{"DingBat", T::String}}},
                       {"NextBulletedListType", 0x22, K::Method, {{"ListType", T::String}}},
                       {"NextTableUnits", 0x23, K::Method, {{"Units", T::String}}},
                       {"NextAreaShape", 0x24, K::Method, {{"Shape", T::String}}},
                       {"NextFigureAlign", 0x25, K::Method, {{"Align", T::String}}},
                       {"NextUnits", 0x26, K::Method, {{"Units", T::String}}},
                       {"NextLoop", 0x27, K::Method, {{"LoopValue", T::String}}},
                       {"NextMovieStart", 0x28, K::Method, {{"Start", T::String}}},
                       {"NextMarqueeAlign", 0x29, K::Method, {{"Align", T::String}}},
                       {"NextMarqueeBehaviour", 0x2A, K::Method, {{"Behaviour", T::String}}},
                       {"NextMarqueeDirection", 0x2B, K::Method, {{"Direction", T::String}}},
                       {"NextAppletAlign", 0x2C, K::Method, {{"Align", T::String}}},
                       {"NextLineBreakClear", 0x2D, K::Method, {{"Clear", T::String}}},
                       {"NextIFrameAlign", 0x2E, K::Method, {{"Align", T::String}}},
                       {"NextTextAreaWrap", 0x2F, K::Method, {{"Wrap", T::String}}},
                       {"NextFrameScrolling", 0x30, K::Method, {{"Scrolling", T::String}}},
                       {"NextFrameBorder", 0x31, K::Method, {{"Border", T::String}}},
                       {"NextFrameName", 0x3A, K::Method, {{"FrameName", T::String}}},
                       {"NextPreformattedTextWidth", 0x32, K::Method, {{"Width", T::String}}},
                       {"NextButtonType", 0x33, K::Method, {{"ButtonType", T::String}}},
                       {"NextScriptEvent", 0x34, K::Method, {{"ScriptEvent", T::String}}},
                       {"NextOptionShape", 0x35, K::Method, {{"Shape", T::String}}},
                       {"NextInputType", 0x36, K::Method, {{"InputType", T::String}}},
                       {"NextOrderedListType", 0x37, K::Method, {{"OlType", T::String}}},
                       {"NextHtmlColor", 0x38, K::Method, {{"HtmlColor", T::String}}},
                       {"NextNetscapeColor", 0x39, K::Method, {{"NetscapeColor", T::String}}},
                       {"NextLayerVisibility", 0x3B, K::Method, {{"Visibility", T::String}}},
                       {"NextNetscapePrivilege", 0x3C, K::Method, {{"Privilege", T::String}}},
                       {"NextEmbedAlign", 0x3D, K::Method, {{"Align", T::String}}},
                   });
    // Every call returns the same object, so a caller may hold the reference across calls.
    return t;
}

} // namespace zova::rfc
