// `zova call` on documents of growing size, run as the person runs it: a child process
// whose peak resident memory (from wait4) is compared with the file's size. The counter
// `peak_per_size` is that peak over the size of the file; `peak_MiB` the peak itself, the
// host's fixed cost included (see the empty document). BM_CallWritesInPlace times one
// call on a 64 MiB document, replaced by a new file (linked:0) or, with a second hard link,
// written in place after its backup was copied (linked:1); in each of its iterations `cp`
// copies the same document first, and `per_cp` is the call's time over cp's.
// BM_CpOfTheDocument times that cp alone, the peer of the call side by side. Each time is
// the child's, from its start to its end.
#include "tests/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A class registry of its own, with the JavaScript wizards in it.
const fs::path& workFolder() {
    static const zova::testing::ScratchFolder scratch("callbench");
    static const fs::path folder = [] {
        const fs::path& f = scratch;
        ::setenv("XDG_DATA_HOME", (f / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (f / "config").c_str(), 1);
        std::string reg = std::string(ZOVA_EXE) + " register " + ZOJSC_LIB + " >/dev/null";
        if (std::system(reg.c_str()) != 0)
            std::abort();
        return f;
    }();
    return folder;
}

// What one child process took: its exit status, its peak resident memory in bytes and its
// time from start to end in seconds.
struct ChildRun {
    int status = 0;
    long peak = 0;
    double seconds = 0;
};

ChildRun runChild(const std::vector<const char*>& argv) {
    std::vector<char*> args;
    for (const char* a : argv)
        args.push_back(const_cast<char*>(a));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ChildRun run;
    rusage usage{};
    ::wait4(pid, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak = usage.ru_maxrss * 1024L;
    return run;
}

// One `zova call` inserting into the document.
ChildRun callOn(const fs::path& doc) {
    return runChild({ZOVA_EXE, "call", "ZovaJScript.ZoJScript", "jscThis", "--doc", doc.c_str(),
                     "--sel", "100"});
}

// `cp` of the document to a new file beside it, which is removed again.
ChildRun copyOf(const fs::path& doc) {
    const fs::path copy = doc.string() + ".copy";
    ChildRun run = runChild({"cp", doc.c_str(), copy.c_str()});
    fs::remove(copy);
    return run;
}

void writeDocument(const fs::path& doc, int64_t size, bool latin1) {
    const std::string line =
        latin1 ? "<p>Caf\xE9 cr\xE8me, d\xE9j\xE0 vu: a line of the page.</p>\r\n"
               : "<p>Some text of the edited page, with a <b>bold</b> word.</p>\n";
    std::ofstream out(doc, std::ios::binary | std::ios::trunc);
    for (int64_t written = 0; written < size; written += static_cast<int64_t>(line.size()))
        out.write(line.data(), static_cast<std::streamsize>(std::min<int64_t>(
                                   size - written, static_cast<int64_t>(line.size()))));
}

void BM_CallPeakMemory(benchmark::State& state) {
    const int64_t size = state.range(0);
    const bool latin1 = state.range(1) != 0;
    const fs::path doc = workFolder() / (latin1 ? "page-latin1.html" : "page.html");
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeDocument(doc, size, latin1);
        fs::remove(workFolder() / (latin1 ? "page-latin1.bak" : "page.bak"));
        state.ResumeTiming();
        const ChildRun run = callOn(doc);
        const int status = run.status;
        peak = run.peak;
        if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && size > 100)) {
            state.SkipWithError("zova call failed");
            return;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
    if (size > 0)
        state.counters["peak_per_size"] = static_cast<double>(peak) / static_cast<double>(size);
}

constexpr int64_t inPlaceSize = 64 << 20;

// The 64 MiB document as each iteration starts: fresh, with a second hard link when asked,
// and on disk.
void freshDocument(const fs::path& doc, const fs::path& other, bool linked) {
    fs::remove(other);
    fs::remove(workFolder() / "written.bak");
    writeDocument(doc, inPlaceSize, false);
    if (linked)
        fs::create_hard_link(doc, other);
    ::sync();
}

void BM_CallWritesInPlace(benchmark::State& state) {
    const bool linked = state.range(0) != 0;
    const fs::path doc = workFolder() / "written.html";
    const fs::path other = workFolder() / "written-link.html";
    long peak = 0;
    double callSeconds = 0, cpSeconds = 0;
    for (auto _ : state) {
        freshDocument(doc, other, linked);
        // The peer, on the same document just before the call.
        const ChildRun cp = copyOf(doc);
        if (!WIFEXITED(cp.status) || WEXITSTATUS(cp.status) != 0) {
            state.SkipWithError("cp failed");
            return;
        }
        cpSeconds += cp.seconds;
        ::sync();
        const ChildRun run = callOn(doc);
        state.SetIterationTime(run.seconds);
        callSeconds += run.seconds;
        peak = std::max(peak, run.peak);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("zova call failed");
            return;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["peak_per_size"] = static_cast<double>(peak) / static_cast<double>(inPlaceSize);
    state.counters["cp_ms"] = 1000 * cpSeconds / static_cast<double>(state.iterations());
    state.counters["per_cp"] = callSeconds / cpSeconds;
}

void BM_CpOfTheDocument(benchmark::State& state) {
    const fs::path doc = workFolder() / "written.html";
    const fs::path other = workFolder() / "written-link.html";
    long peak = 0;
    for (auto _ : state) {
        freshDocument(doc, other, false);
        const ChildRun run = copyOf(doc);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peak);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("cp failed");
            return;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
}

BENCHMARK(BM_CpOfTheDocument)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

BENCHMARK(BM_CallWritesInPlace)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("linked")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

BENCHMARK(BM_CallPeakMemory)
    ->ArgsProduct({{0, 1 << 20, 8 << 20, 64 << 20}, {0, 1}})
    ->ArgNames({"bytes", "latin1"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
