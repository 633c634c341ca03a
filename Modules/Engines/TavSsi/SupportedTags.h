// The enumerations of the type library: the insertable directives, whose value the
// insertion event carries first, and the languages.
#pragma once

#include <cstdint>

namespace zova::ssi {

// SupportedTags: alphabetical but for the last.
#define ZOSSI_SUPPORTED_TAGS(X)                                                                    \
    X(ssiStBreak, 0)                                                                               \
    X(ssiStConfigCmdEcho, 1)                                                                       \
    X(ssiStConfigCmdPostfix, 2)                                                                    \
    X(ssiStConfigCmdPrefix, 3)                                                                     \
    X(ssiStConfigErrMsg, 4)                                                                        \
    X(ssiStConfigSizeFmt, 5)                                                                       \
    X(ssiStConfigTimeFmt, 6)                                                                       \
    X(ssiStEcho, 7)                                                                                \
    X(ssiStEmail, 8)                                                                               \
    X(ssiStExec, 9)                                                                                \
    X(ssiStFLastModDirect, 10)                                                                     \
    X(ssiStFLastModVirtual, 11)                                                                    \
    X(ssiStFSizeDirect, 12)                                                                        \
    X(ssiStFSizeVirtual, 13)                                                                       \
    X(ssiStGoto, 14)                                                                               \
    X(ssiStIfGoto, 15)                                                                             \
    X(ssiStIncludeDirect, 16)                                                                      \
    X(ssiStIncludeVirtual, 17)                                                                     \
    X(ssiStLabel, 18)                                                                              \
    X(ssiStOdbcConnect, 19)                                                                        \
    X(ssiStOdbcDebug, 20)                                                                          \
    X(ssiStOdbcFormat, 21)                                                                         \
    X(ssiStOdbcStatement, 22)                                                                      \
    X(ssiStConfigOnErr, 23)

// There is one member for each X(...) of ZOSSI_SUPPORTED_TAGS, so a tag added there reaches both
// this enum and the type library's enumeration list. The values are explicit, so ssiStConfigOnErr
// keeps 23 even though it sits last and out of alphabetical order. The int32_t underlying type
// matches the Variant that ssiTagInsert carries.
enum SupportedTags : int32_t {
// Each X(name, value) expands to "name = value,", and a trailing comma is legal in an enumerator
// list.
#define ZOSSI_TAG_MEMBER(name, value) name = value,
    ZOSSI_SUPPORTED_TAGS(ZOSSI_TAG_MEMBER)
#undef ZOSSI_TAG_MEMBER
};

// LanguageConstants
inline constexpr int32_t ssiFrench = 1;
// ssiEnglish is both the initial value and the property-bag default of the Language property in
// ssiProperties.
inline constexpr int32_t ssiEnglish = 2;

} // namespace zova::ssi
