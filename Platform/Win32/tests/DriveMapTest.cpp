#include "Platform/Win32/DriveMap.h"

#include <gtest/gtest.h>

namespace zova::win32 {
namespace {

TEST(DriveMap, PathsStayInsideTheDrivesFolder) {
    mapDrive(u'C', "/srv/c");
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"C:\\w\\s.js", "/srv/c/w/s.js"},
        {u"C:\\w\\", "/srv/c/w/"},
        {u"C:\\", "/srv/c"},
        {u"c:/w/./x", "/srv/c/w/x"},
        {u"C:\\w\\..\\x", "/srv/c/x"},
        {u"C:\\..\\..\\etc\\passwd", "/srv/c/etc/passwd"},
        {u"C:..\\x", "/srv/c/x"},
        {u"C:\\a\\..\\..\\..\\", "/srv/c"},
    };
    for (const auto& [windows, native] : rows)
        EXPECT_EQ(toNativePath(windows), std::filesystem::path(native)) << toUtf8(windows);
    EXPECT_EQ(toNativePath(u"D:\\x"), std::nullopt);
    EXPECT_EQ(toNativePath(u"\\\\server\\x"), std::nullopt);
    resetDriveMap();
}

} // namespace
} // namespace zova::win32
