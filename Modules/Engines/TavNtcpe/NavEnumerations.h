// The enumerations of the control's type library besides SupportedTags.
#pragma once

#include <cstdint>

// clang-format off
#define ZONAV_LANGUAGE_CONSTANTS(X) X(navFrench, 1) X(navEnglish, 2)
#define ZONAV_LOCK_CONSTANTS(X) X(lckProject, 0) X(lckServer, 1)
#define ZONAV_CONNECTION_CONSTANTS(X) X(conDbPool, 0)
#define ZONAV_CURSOR_CONSTANTS(X) X(crsDatabase, 0) X(crsConnection, 1)
#define ZONAV_STPROC_CONSTANTS(X) X(stpDatabase, 0) X(stpConnection, 1)
#define ZONAV_RESULSET_CONSTANTS(X) X(resStproc, 0)
#define ZONAV_CONSTRUCTOR_CONSTANTS(X) \
    X(ctrDBPool, 0) X(ctrProjectLock, 1) X(ctrServerLock, 2) X(ctrFile, 3) X(ctrSendMail, 4)
#define ZONAV_PROTOTYPE_CONSTANTS(X) \
    X(ptyDatabase, 0) X(ptyDatabaseStproc, 1) X(ptyDatabaseStprocResultset, 2) X(ptyDBPool, 3) \
    X(ptyDBPoolConnection, 4) X(ptyDBPoolConnectionStproc, 5) \
    X(ptyDBPoolConnectionStprocResultset, 6) X(ptyDatabaseCursor, 7) \
    X(ptyDBPoolConnectionCursor, 8) X(ptyFile, 9) X(ptySendMail, 10)
// Every enumeration with its type-library name, for the class's type information.
#define ZONAV_ENUMERATIONS(X) \
    X("LanguageConstants", ZONAV_LANGUAGE_CONSTANTS) \
    X("LockConstants", ZONAV_LOCK_CONSTANTS) \
    X("ConnectionConstants", ZONAV_CONNECTION_CONSTANTS) \
    X("CursorConstants", ZONAV_CURSOR_CONSTANTS) \
    X("StprocConstants", ZONAV_STPROC_CONSTANTS) \
    X("ResulSetConstants", ZONAV_RESULSET_CONSTANTS) \
    X("ConstructorConstants", ZONAV_CONSTRUCTOR_CONSTANTS) \
    X("PrototypeConstants", ZONAV_PROTOTYPE_CONSTANTS)
// clang-format on

namespace zova::nav {

#define ZONAV_ENUM_MEMBER(name, value) name = value,
enum LanguageConstants : int32_t { ZONAV_LANGUAGE_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum LockConstants : int32_t { ZONAV_LOCK_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum ConnectionConstants : int32_t { ZONAV_CONNECTION_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum CursorConstants : int32_t { ZONAV_CURSOR_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum StprocConstants : int32_t { ZONAV_STPROC_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum ResulSetConstants : int32_t { ZONAV_RESULSET_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum ConstructorConstants : int32_t { ZONAV_CONSTRUCTOR_CONSTANTS(ZONAV_ENUM_MEMBER) };
enum PrototypeConstants : int32_t { ZONAV_PROTOTYPE_CONSTANTS(ZONAV_ENUM_MEMBER) };
#undef ZONAV_ENUM_MEMBER

} // namespace zova::nav
