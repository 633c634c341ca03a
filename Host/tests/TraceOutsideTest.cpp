// trace-outside prints every call an outside sibling control receives.
#include "Host/Script.h"

#include "Platform/Outside/OutsideTrace.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zova::host {
namespace {

TEST(TraceOutside, PrintsEachCallFromTheCommandOnUntilTheRunEnds) {
    CommandTable table;
    addCoreCommands(table);
    std::ostringstream out;
    {
        // The runner lives only in this block, and tracing outlasts run() returning, so it is the
        // runner's end that stops it.
        Runner runner(table, out);
        std::vector<Line> lines;
        std::string error;
        ASSERT_TRUE(parseScript("trace-outside\n", table, lines, error)) << error;
        // Traced before run executes trace-outside, so this call must not appear in the output.
        outside::traceCall("ZoVbs", 1, MemberKind::Method, {});
        runner.run(lines);
        outside::traceCall("ZoHom", 0x680300A7, MemberKind::PropertyPut, {Variant(int32_t(1))});
        outside::traceCall("ZoAsp", 0x60030002, MemberKind::Method,
                           {Variant(u"a\"b"), Variant(true), Variant()});
        // A negative identifier prints as its 32-bit pattern, eight uppercase hex digits: -1 gives
        // #0xFFFFFFFF.
        outside::traceCall("ZoVbs", -1, MemberKind::PropertyGet, {});
        // An object argument is never shown by content, only as <object>.
        outside::traceCall("ZoVbs", 7, MemberKind::PropertyPutRef, {Variant(ObjectRef{})});
    }
    outside::traceCall("ZoVbs", 2, MemberKind::Method, {}); // after the run: nothing
    EXPECT_EQ(out.str(), "outside ZoHom.#0x680300A7 put(1)\n"
                         "outside ZoAsp.#0x60030002 call(\"a\\\"b\", true, <empty>)\n"
                         "outside ZoVbs.#0xFFFFFFFF get()\n"
                         "outside ZoVbs.#0x00000007 putref(<object>)\n");
}

} // namespace
} // namespace zova::host
