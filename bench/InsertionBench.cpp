// A script block inserted into host documents of growing size, against a plain copy of
// the same text. The `copies` counter is the time of one insertion in plain copies of
// the document.
#include "Modules/CodellePad/ZoScrPadProbe.h"

#include "Platform/Forms/TextDocument.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace zova;
using namespace zova::scrpad;

namespace {

using Clock = std::chrono::steady_clock;

String documentText(int64_t chars) {
    String line = u"<p>Some text of the edited page, with a <b>bold</b> word.</p>\r\n";
    String text;
    text.reserve(static_cast<size_t>(chars));
    while (text.size() < static_cast<size_t>(chars))
        text += line;
    text.resize(static_cast<size_t>(chars));
    return text;
}

double secondsPerCopy(const String& text) {
    constexpr int rounds = 5;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        String copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

void BM_PlainCopy(benchmark::State& state) {
    const String text = documentText(state.range(0));
    for (auto _ : state) {
        String copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

// The insertion as CreateScript runs it after Insert: the block around the selection,
// then scrTagInsert with the snapshot.
void insertionBench(benchmark::State& state, int32_t selLength) {
    const String original = documentText(state.range(0));
    const double copy = secondsPerCopy(original);
    auto doc = std::make_shared<forms::TextDocument>();
    doc->model().setTextSilently(original);
    auto pad = std::make_shared<ZoScrPad>();
    pad->initProperties();
    Args args{Variant(ObjectRef(doc))};
    pad->invoke(0x6803000A, MemberKind::PropertyPutRef, args);
    const String block = u"<script language=\"JavaScript\">\r\n<!-- Hide the script for Html 2.0 "
                         u"browsers\r\nalert(1);\r\n";
    const auto middle = static_cast<int32_t>(state.range(0) / 2);

    double seconds = 0;
    for (auto _ : state) {
        doc->model().setSelStart(middle);
        doc->model().setSelLength(selLength);
        const auto start = Clock::now();
        ZoScrPadProbe::InsertScriptBlock(*pad, block, u"</script>");
        ZoScrPadProbe::RaiseScrTagInsert(*pad);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        // Takes the insertion out again, as an editor's undo would, so that every
        // insertion meets the same document.
        const auto inserted = doc->model().text().size() - original.size();
        doc->model().setSelStart(middle);
        doc->model().setSelLength(static_cast<int32_t>(inserted) + selLength);
        doc->model().setSelText(
            original.substr(static_cast<size_t>(middle), static_cast<size_t>(selLength)));
    }
    state.counters["copies"] = seconds / static_cast<double>(state.iterations()) / copy;
}

void BM_InsertAtCaret(benchmark::State& state) {
    insertionBench(state, 0);
}
void BM_InsertAroundSelection(benchmark::State& state) {
    insertionBench(state, 1000);
}

constexpr int64_t KiB = 1024;
constexpr int64_t MiB = 1024 * KiB;

} // namespace

// Sizes in characters of the document's text.
BENCHMARK(BM_PlainCopy)->Arg(64 * KiB)->Arg(2 * MiB)->Arg(64 * MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAtCaret)
    ->Arg(64 * KiB)
    ->Arg(2 * MiB)
    ->Arg(64 * MiB)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAroundSelection)
    ->Arg(64 * KiB)
    ->Arg(2 * MiB)
    ->Arg(64 * MiB)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
