// A property read of the script pad by member identifier and by member name.
#include "Modules/CodellePad/ZoScrPad.h"

#include <benchmark/benchmark.h>

using namespace zova;
using namespace zova::scrpad;

namespace {

std::shared_ptr<ZoScrPad> newPad() {
    auto pad = std::make_shared<ZoScrPad>();
    pad->initProperties();
    return pad;
}

void BM_GetByIdentifier(benchmark::State& state) {
    auto pad = newPad();
    for (auto _ : state) {
        Args args;
        benchmark::DoNotOptimize(pad->invoke(0x68030015, MemberKind::PropertyGet, args));
    }
}

void BM_GetByName(benchmark::State& state) {
    ObjectRef pad = newPad();
    for (auto _ : state)
        benchmark::DoNotOptimize(getProperty(pad, u"SaveFormat"));
}

void BM_PutByIdentifier(benchmark::State& state) {
    auto pad = newPad();
    for (auto _ : state) {
        Args args{Variant(u"C:\\site")};
        pad->invoke(0x68030005, MemberKind::PropertyPut, args);
    }
}

void BM_PutByName(benchmark::State& state) {
    ObjectRef pad = newPad();
    for (auto _ : state)
        putProperty(pad, u"HtmlBasePath", u"C:\\site");
}

} // namespace

BENCHMARK(BM_GetByIdentifier);
BENCHMARK(BM_GetByName);
BENCHMARK(BM_PutByIdentifier);
BENCHMARK(BM_PutByName);
