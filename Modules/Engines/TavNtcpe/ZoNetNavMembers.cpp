/*
 * Builds the dispatch table of ZoNetNav. A list of wizard rows gives each method's name, dispatch
 * id and by-value parameters; ten family functions give the bodies, and bindWizards joins the two.
 * The property accessors from ZoNetNav's property table are then appended. navDispatchTable builds
 * all of this once, on first use, and every instance shares it. fixedTextRun makes the body for
 * members that insert fixed text without a dialog.
 */
#include "NavMembers.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

using T = VarType;

// The 147 wizard methods in identifier order, with their by-value parameters.
// clang-format off
const std::vector<WizardRow>& wizardMembers() {
    // Ids run one apart from 0x6003000C to 0x6003009E, which gives 147 rows. Every name used by
    // the pool, request and server-function families shown appears here, spelled the same way. The
    // parameter lists are what wizards read through CallArgs: smsLockLock declares intLock at
    // index 0, which the lock wizards read as a.lng(0), 0 for project and 1 for server. Result-set
    // rows take two Longs, intStproc and then intResultSet.
    static const std::vector<WizardRow> members{
        {"navComponents", 0x6003000C, {}},
        {"navAbsoluteTime", 0x6003000D, {}},
        {"navActive", 0x6003000E, {}},
        {"navDepth", 0x6003000F, {}},
        {"navHeightHint", 0x60030010, {}},
        {"navIntervalTime", 0x60030011, {}},
        {"navMaxCacheSize", 0x60030012, {}},
        {"navMode", 0x60030013, {}},
        {"navName", 0x60030014, {}},
        {"navType", 0x60030015, {}},
        {"navUrl", 0x60030016, {}},
        {"navWidthHint", 0x60030017, {}},
        {"navActivate", 0x60030018, {}},
        {"navAddChannel", 0x60030019, {}},
        {"navGetChannelObject", 0x6003001A, {}},
        {"secPrivilegeManagerEnablePrivilege", 0x6003001B, {}},
        {"ldsDatabaseBeginTransaction", 0x6003001C, {}},
        {"ldsDatabaseCommitTransaction", 0x6003001D, {}},
        {"ldsDatabaseConnect", 0x6003001E, {}},
        {"ldsDatabaseConnected", 0x6003001F, {}},
        {"ldsDatabaseCursor", 0x60030020, {}},
        {"ldsDatabaseDisconnect", 0x60030021, {}},
        {"ldsDatabaseExecute", 0x60030022, {}},
        {"ldsDatabaseMajorErrorCode", 0x60030023, {}},
        {"ldsDatabaseMajorErrorMessage", 0x60030024, {}},
        {"ldsDatabaseMinorErrorCode", 0x60030025, {}},
        {"ldsDatabaseMinorErrorMessage", 0x60030026, {}},
        {"ldsDatabaseRollbackTransaction", 0x60030027, {}},
        {"ldsDatabaseSQLTable", 0x60030028, {}},
        {"ldsDatabaseStoredProc", 0x60030029, {}},
        {"ldsDatabaseStoredProcArgs", 0x6003002A, {}},
        {"ldsDatabaseToString", 0x6003002B, {}},
        {"ldsDBPoolConnect", 0x6003002C, {}},
        {"ldsDBPoolConnected", 0x6003002D, {}},
        {"ldsDBPoolConnection", 0x6003002E, {}},
        {"ldsDBPoolDisconnect", 0x6003002F, {}},
        {"ldsDBPoolMajorErrorCode", 0x60030030, {}},
        {"ldsDBPoolMajorErrorMessage", 0x60030031, {}},
        {"ldsDBPoolMinorErrorCode", 0x60030032, {}},
        {"ldsDBPoolMinorErrorMessage", 0x60030033, {}},
        {"ldsDBPoolStoredProcArgs", 0x60030034, {}},
        {"ldsDBPoolToString", 0x60030035, {}},
        {"ldsConnectionBeginTransaction", 0x60030036, {{"intConnection", T::Long}}},
        {"ldsConnectionCommitTransaction", 0x60030037, {{"intConnection", T::Long}}},
        {"ldsConnectionConnected", 0x60030038, {{"intConnection", T::Long}}},
        {"ldsConnectionCursor", 0x60030039, {{"intConnection", T::Long}}},
        {"ldsConnectionExecute", 0x6003003A, {{"intConnection", T::Long}}},
        {"ldsConnectionMajorErrorCode", 0x6003003B, {{"intConnection", T::Long}}},
        {"ldsConnectionMajorErrorMessage", 0x6003003C, {{"intConnection", T::Long}}},
        {"ldsConnectionMinorErrorCode", 0x6003003D, {{"intConnection", T::Long}}},
        {"ldsConnectionMinorErrorMessage", 0x6003003E, {{"intConnection", T::Long}}},
        {"ldsConnectionRelease", 0x6003003F, {{"intConnection", T::Long}}},
        {"ldsConnectionRollbackTransaction", 0x60030040, {{"intConnection", T::Long}}},
        {"ldsConnectionSQLTable", 0x60030041, {{"intConnection", T::Long}}},
        {"ldsConnectionStoredProc", 0x60030042, {{"intConnection", T::Long}}},
        {"ldsConnectionToString", 0x60030043, {{"intConnection", T::Long}}},
        {"ldsCursorCursorColumn", 0x60030044, {{"intCursor", T::Long}}},
        {"ldsCursorClose", 0x60030045, {{"intCursor", T::Long}}},
        {"ldsCursorColumnName", 0x60030046, {{"intCursor", T::Long}}},
        {"ldsCursorColumns", 0x60030047, {{"intCursor", T::Long}}},
        {"ldsCursorDeleteRow", 0x60030048, {{"intCursor", T::Long}}},
        {"ldsCursorInsertRow", 0x60030049, {{"intCursor", T::Long}}},
        {"ldsCursorNext", 0x6003004A, {{"intCursor", T::Long}}},
        {"ldsCursorUpdateRow", 0x6003004B, {{"intCursor", T::Long}}},
        {"ldsStprocClose", 0x6003004C, {{"intStproc", T::Long}}},
        {"ldsStprocOutParamCount", 0x6003004D, {{"intStproc", T::Long}}},
        {"ldsStprocOutParameters", 0x6003004E, {{"intStproc", T::Long}}},
        {"ldsStprocResultSet", 0x6003004F, {{"intStproc", T::Long}}},
        {"ldsStprocReturnValue", 0x60030050, {{"intStproc", T::Long}}},
        {"ldsResultSetClose", 0x60030051, {{"intStproc", T::Long}, {"intResultSet", T::Long}}},
        {"ldsResulSetColumnName", 0x60030052, {{"intStproc", T::Long}, {"intResultSet", T::Long}}},
        {"ldsResultSetColumns", 0x60030053, {{"intStproc", T::Long}, {"intResultSet", T::Long}}},
        {"ldsResultSetNext", 0x60030054, {{"intStproc", T::Long}, {"intResultSet", T::Long}}},
        {"ldsBlobBlobImage", 0x60030055, {}},
        {"ldsBlobBlobLink", 0x60030056, {}},
        {"smsRequestAgent", 0x60030057, {}},
        {"smsRequestImageX", 0x60030058, {}},
        {"smsRequestImageY", 0x60030059, {}},
        {"smsRequestInputName", 0x6003005A, {}},
        {"smsRequestIp", 0x6003005B, {}},
        {"smsRequestMethod", 0x6003005C, {}},
        {"smsRequestProtocol", 0x6003005D, {}},
        {"smsRequestUserDefProperty", 0x6003005E, {}},
        {"smsClientDestroy", 0x6003005F, {}},
        {"smsClientExpiration", 0x60030060, {}},
        {"smsClientUserDefProperty", 0x60030061, {}},
        {"smsProjectLock", 0x60030062, {}},
        {"smsProjectUnLock", 0x60030063, {}},
        {"smsProjectUserDefProperty", 0x60030064, {}},
        {"smsServerHost", 0x60030065, {}},
        {"smsServerHostname", 0x60030066, {}},
        {"smsServerPort", 0x60030067, {}},
        {"smsServerProtocol", 0x60030068, {}},
        {"smsServerLock", 0x60030069, {}},
        {"smsServerUnLock", 0x6003006A, {}},
        {"smsServerUserDefProperty", 0x6003006B, {}},
        {"smsLockLock", 0x6003006C, {{"intLock", T::Long}}},
        {"smsLockUnLock", 0x6003006D, {{"intLock", T::Long}}},
        {"smsLockIsValid", 0x6003006E, {{"intLock", T::Long}}},
        {"utlFileByteToString", 0x6003006F, {}},
        {"utlFileClearError", 0x60030070, {}},
        {"utlFileClose", 0x60030071, {}},
        {"utlFileEof", 0x60030072, {}},
        {"utlFileError", 0x60030073, {}},
        {"utlFileExists", 0x60030074, {}},
        {"utlFileFlush", 0x60030075, {}},
        {"utlFileGetLength", 0x60030076, {}},
        {"utlFileGetPosition", 0x60030077, {}},
        {"utlFileOpen", 0x60030078, {}},
        {"utlFileRead", 0x60030079, {}},
        {"utlFileReadByte", 0x6003007A, {}},
        {"utlFileReadLn", 0x6003007B, {}},
        {"utlFileSetPosition", 0x6003007C, {}},
        {"utlFileStringToByte", 0x6003007D, {}},
        {"utlFileWrite", 0x6003007E, {}},
        {"utlFileWriteByte", 0x6003007F, {}},
        {"utlFileWriteLn", 0x60030080, {}},
        {"utlSendMailBcc", 0x60030081, {}},
        {"utlSendMailBody", 0x60030082, {}},
        {"utlSendMailCc", 0x60030083, {}},
        {"utlSendMailErrorsTo", 0x60030084, {}},
        {"utlSendMailFrom", 0x60030085, {}},
        {"utlSendMailOrganization", 0x60030086, {}},
        {"utlSendMailReplyTo", 0x60030087, {}},
        {"utlSendMailSmtpServer", 0x60030088, {}},
        {"utlSendMailSubject", 0x60030089, {}},
        {"utlSendMailTo", 0x6003008A, {}},
        {"utlSendMailErrorCode", 0x6003008B, {}},
        {"utlSendMailErrorMessage", 0x6003008C, {}},
        {"utlSendMailSend", 0x6003008D, {}},
        {"jsfAddClient", 0x6003008E, {}},
        {"jsfAddResponseHeader", 0x6003008F, {}},
        {"jsfBlob", 0x60030090, {}},
        {"jsfCallC", 0x60030091, {}},
        {"jsfDebug", 0x60030092, {}},
        {"jsfDeleteResponseHeader", 0x60030093, {}},
        {"jsfFlush", 0x60030094, {}},
        {"jsfGetOptionValue", 0x60030095, {}},
        {"jsfGetOptionValueCount", 0x60030096, {}},
        {"jsfRedirect", 0x60030097, {}},
        {"jsfRegisterFunction", 0x60030098, {}},
        {"jsfSsjs_GenerateClientID", 0x60030099, {}},
        {"jsfSsjs_GetCGIVariable", 0x6003009A, {}},
        {"jsfSsjs_GetClientID", 0x6003009B, {}},
        {"jsfWrite", 0x6003009C, {}},
        {"ctrConstructor", 0x6003009D, {{"intConstructor", T::Long}}},
        {"ptyPrototype", 0x6003009E, {{"intPrototype", T::Long}}},
    };
    return members;
}
// clang-format on

// Every family of wizard methods.
NavFamily (*const families[])() = {
    channelWizards, databaseWizards, poolWizards, connectionWizards,     cursorWizards,
    requestWizards, fileWizards,     mailWizards, serverFunctionWizards, constructorWizards,
};

std::vector<Binding<ZoNetNav>> buildBindings() {
    // Method bindings come first, from the rows and the families.
    auto bindings = bindWizards<ZoNetNav>(wizardMembers(), families);
    // The property accessors follow the methods.
    for (auto& b : SharedControl::propertyBindings<ZoNetNav>(ZoNetNav::propertyTable()))
        bindings.push_back(std::move(b));
    // The vector is handed to the DispatchTable constructor in navDispatchTable and is built only
    // once.
    return bindings;
}

} // namespace

// The lambda keeps a reference to the row, so each FixedText passed in must outlive the wizard;
// the fixedMembers arrays shown are namespace-scope. The wizard shows no dialog, ignores its
// arguments and inserts the row's text with its tag.
std::function<void(ZoNetNav&, CallArgs&)> fixedTextRun(const FixedText& member) {
    return [&member](ZoNetNav& ctl, CallArgs&) { ctl.InsertNavTag(member.text, member.tag); };
}

const DispatchTable<ZoNetNav>& navDispatchTable() {
    // Function-local static: buildBindings runs on the first call, from memberTable or invoke, and
    // later calls return the same table.
    static const DispatchTable<ZoNetNav> table("_ZoNetNav", buildBindings());
    return table;
}

} // namespace zova::nav
