// The arguments a member is called with when no author gives them.
#include "Platform/Automation/MemberTable.h"

#include <gtest/gtest.h>

namespace zova {
namespace {

TEST(MemberTable, ABlankArgumentIsADriveRootForAPathAndEmptyElse) {
    const std::pair<ParamInfo, Variant> rows[] = {
        {{"BasePath", VarType::String}, Variant(String(u"C:\\"))},
        {{"BaseDocument", VarType::String}, Variant(String())},
        {{"DefaultUrl", VarType::Any, false, true}, Variant::missing()},
        {{"BasePath", VarType::String, false, true}, Variant::missing()},
        {{"lpFileType", VarType::Long}, Variant(int32_t(0))},
        {{"Index", VarType::Integer}, Variant(int16_t(0))},
        {{"Ratio", VarType::Double}, Variant(0.0)},
        {{"AllowText", VarType::Boolean}, Variant(false)},
    };
    for (const auto& [param, expected] : rows) {
        SCOPED_TRACE(param.name);
        Variant given = blankArgument(param);
        EXPECT_EQ(given.type(), expected.type());
        EXPECT_TRUE(given == expected);
    }
}

} // namespace
} // namespace zova
