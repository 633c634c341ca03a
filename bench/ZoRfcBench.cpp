// Speed of the reference data control: each conversion, the same through the control's
// dispatch, and one full enumeration of each list. The "allocs" counter is the number of
// heap allocations per call; a lookup should make none but its result.
#include "Modules/ZoRfc/CharReferences.h"
#include "Modules/ZoRfc/Colors.h"
#include "Modules/ZoRfc/MimeTypes.h"
#include "Modules/ZoRfc/UrlSchemes.h"
#include "Modules/ZoRfc/ValueLists.h"
#include "Modules/ZoRfc/ZoRfc.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zova;
using namespace zova::rfc;

// Runs `call` on each input in turn and reports calls per second and allocations per call.
template <class Input, size_t N, class F>
void measure(benchmark::State& state, const Input (&inputs)[N], F call) {
    size_t i = 0;
    long before = zova::bench::allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(inputs[i]));
        i = (i + 1) % N;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs"] = benchmark::Counter(double(zova::bench::allocations.load() - before) /
                                                  double(state.iterations()));
}

const StringView FileNames[] = {
    u"C:\\web\\index.htm", u"photo.JPG",     u"archive.tar.gz", u"README",
    u"movie.mpega",        u"notes.unknown", u"style.css",      u"C:\\a\\b.shtml"};
const StringView ColorNames[] = {u"Aliceblue", u"VIOLET",  u"yellowgreen", u"Darkslategray",
                                 u"nothing",   u"Cornsik", u"red",         u""};
const int16_t CharCodes[] = {233, 169, 174, 176, 255, 65, 300, 192};
const StringView HtmlColors[] = {u"#FF0000", u"0000ff", u"#80C0FF", u"#fFfFfF", u"12"};
const StringView DecimalColors[] = {u"0", u"255", u"65280", u"16777215", u"-1"};
const StringView Urls[] = {u"HTTP://www.example.org/dir/", u"file://localhost/C:/w/a.htm",
                           u"news:comp.lang", u"mailto:a@example.org", u"dir/"};

BENCHMARK_CAPTURE(measure, GetMimeTypeOfFile, FileNames, GetMimeTypeOfFile);
BENCHMARK_CAPTURE(measure, NamedColorToHexColor, ColorNames, NamedColorToHexColor);
BENCHMARK_CAPTURE(measure, CharCodeToHtmlChar, CharCodes, CharCodeToHtmlChar);
BENCHMARK_CAPTURE(measure, HtmlColorToHexColor, HtmlColors, HtmlColorToHexColor);
BENCHMARK_CAPTURE(measure, HexColorToHtmlColor, DecimalColors, HexColorToHtmlColor);
BENCHMARK_CAPTURE(measure, UrlHasProtocol, Urls, UrlHasProtocol);
BENCHMARK_CAPTURE(measure, RemoveProtocolFromUrl, Urls, RemoveProtocolFromUrl);

// The same lookup as a late-bound caller makes it: by member identifier, through the
// argument conversion of the control's invoker.
void BM_GetMimeTypeOfFileByIdentifier(benchmark::State& state) {
    auto rfc = std::make_shared<ZoRfc>();
    size_t i = 0;
    for (auto _ : state) {
        Args args{Variant(FileNames[i])};
        benchmark::DoNotOptimize(rfc->invoke(0x60030008, MemberKind::Method, args));
        i = (i + 1) % std::size(FileNames);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetMimeTypeOfFileByIdentifier);

class CountingSink : public EventSink {
public:
    void onEvent(const MemberInfo&, Args& args) override {
        benchmark::DoNotOptimize(args.data());
        ++count;
    }
    long count = 0;
};

struct Enumeration {
    std::string_view method;
    int32_t id;
};

// Every enumerating method: the value lists, then the two colour-name lists.
std::vector<Enumeration> enumerations() {
    std::vector<Enumeration> out;
    for (const ValueList& list : valueLists)
        out.push_back({list.method, list.methodId});
    out.push_back({"GetHtmlNamedColors", 0x60030045});
    out.push_back({"GetNetscapeNamedColors", 0x60030046});
    return out;
}

// One full enumeration of one list per iteration; items per second are events per second.
void BM_Enumerate(benchmark::State& state) {
    const Enumeration e = enumerations().at(static_cast<size_t>(state.range(0)));
    auto rfc = std::make_shared<ZoRfc>();
    auto sink = std::make_shared<CountingSink>();
    rfc->events().connect(sink);
    for (auto _ : state) {
        Args none;
        rfc->invoke(e.id, MemberKind::Method, none);
    }
    state.SetLabel(std::string(e.method));
    state.SetItemsProcessed(sink->count);
}
BENCHMARK(BM_Enumerate)->DenseRange(0, static_cast<int>(valueLists.size()) + 1);

} // namespace

BENCHMARK_MAIN();
