// `zova call` on documents of growing size, run as the person runs it: a child process
// whose peak resident memory (from wait4) is compared with the file's size. The counter
// `peak_per_size` is that peak over the size of the file; `peak_MiB` the peak itself, the
// host's fixed cost included (see the empty document). BM_CallWritesInPlace times one
// call on a 64 MiB document, replaced by a new file (linked:0) or, with a second hard link,
// written in place after its backup was copied (linked:1); in each of its iterations `cp`
// copies the same document first, and `per_cp` is the call's time over cp's.
// BM_CpOfTheDocument times that cp alone, the peer of the call side by side. Each time is
// the child's, from its start to its end.
// BM_ScriptDialogOpen opens the script dialog on a 64 MiB document in windows, on a display
// of the benchmark's own (Xvfb), and reads the memory resident in the zova process once the
// dialog has the keyboard and its memory has settled (`resident_MiB`, and over the size of
// the file `resident_per_size`), then cancels it with Escape (xdotool) as a person does;
// `peak_MiB` is the cancelled call's peak. It runs zova (large_blocks:1) and beside it
// zova-libc-alloc (large_blocks:0), the same program built without its own allocation
// functions (Host/LargeBlocks.cpp), whose blocks are the C library's alone (see
// CMakeLists.txt here).
#include "tests/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A class registry of its own, with every deliverable built in it (the JavaScript wizards,
// the script pad).
const fs::path& workFolder() {
    static const zova::testing::ScratchFolder scratch("callbench");
    static const fs::path folder = [] {
        const fs::path& f = scratch;
        ::setenv("XDG_DATA_HOME", (f / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (f / "config").c_str(), 1);
        std::string reg = std::string(ZOVA_EXE) + " register >/dev/null";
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

// Starts a child on `argv`, its standard streams on /dev/null, with `env` (NAME=VALUE each)
// added to its environment.
pid_t startChild(const std::vector<const char*>& argv, const std::vector<std::string>& env = {}) {
    std::vector<char*> args;
    for (const char* a : argv)
        args.push_back(const_cast<char*>(a));
    args.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

// Waits for the child started at `start` to end.
ChildRun endOfChild(pid_t pid, std::chrono::steady_clock::time_point start) {
    ChildRun run;
    rusage usage{};
    ::wait4(pid, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak = usage.ru_maxrss * 1024L;
    return run;
}

ChildRun runChild(const std::vector<const char*>& argv) {
    const auto start = std::chrono::steady_clock::now();
    return endOfChild(startChild(argv), start);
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

// A display of the benchmark's own (Xvfb on a free number), ended with the process; its
// name (":N"), or empty when no server could be started.
class OwnDisplay {
public:
    OwnDisplay() {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        server_ = startChild(
            {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        ::close(fds[1]);
        char c = 0;
        std::string number;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            name_ = ":" + number;
    }
    ~OwnDisplay() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

const std::string& displayName() {
    static const OwnDisplay display;
    return display.name();
}

// What xdotool prints for `arguments` on our display.
std::string xdotool(const std::string& arguments) {
    const std::string command =
        "DISPLAY=" + displayName() + " xdotool " + arguments + " 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        ::pclose(p);
    }
    return out;
}

// The memory resident in process `pid` (VmRSS), in bytes.
long residentOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6)) * 1024L;
    return 0;
}

// Whether the child has ended (it is left to be waited for).
bool hasEnded(pid_t child) {
    siginfo_t ended{};
    return ::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           ended.si_pid != 0;
}

// Polls `done` until it is true, for at most two minutes; false when it never is or the
// child ends first.
template <typename Done> bool whileRunning(pid_t child, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        if (hasEnded(child))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The memory resident in `pid` once two readings a quarter of a second apart differ by less
// than 1 MiB (at most 20 readings).
long settledResident(pid_t pid) {
    long before = residentOf(pid);
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const long now = residentOf(pid);
        if (std::labs(now - before) < (1L << 20))
            return now;
        before = now;
    }
    return before;
}

void BM_ScriptDialogOpen(benchmark::State& state) {
    const char* zova = state.range(0) != 0 ? ZOVA_EXE : ZOVA_LIBC_ALLOC_EXE;
    if (displayName().empty()) {
        state.SkipWithError("no Xvfb (scripts/setup.sh installs it)");
        return;
    }
    if (xdotool("version").empty()) {
        state.SkipWithError("no xdotool (scripts/setup.sh installs it)");
        return;
    }
    const fs::path doc = workFolder() / "dialog.html";
    const std::vector<std::string> env = {"DISPLAY=" + displayName(), "QT_QPA_PLATFORM=xcb"};
    long resident = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeDocument(doc, inPlaceSize, false);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = startChild({zova, "call", "ZovaScript.ZoScrPad", "CreateScript", "--doc",
                                      doc.c_str(), "--sel", "100", "--gui"},
                                     env);
        // Open once it has the keyboard; cancelled by Escape, after which the call ends.
        const bool open = whileRunning(
            pid, [] { return xdotool("getwindowfocus getwindowname") == "Zova Codelle Pad\n"; });
        if (open) {
            resident = std::max(resident, settledResident(pid));
            xdotool("key Escape");
            whileRunning(pid, [] { return false; });
        }
        if (!hasEnded(pid))
            ::kill(pid, SIGTERM);
        const ChildRun run = endOfChild(pid, start);
        peak = std::max(peak, run.peak);
        if (!open || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 3) {
            state.SkipWithError(open ? "the cancelled call did not end as unchanged"
                                     : "the script dialog did not open");
            return;
        }
    }
    state.counters["resident_MiB"] = static_cast<double>(resident) / (1 << 20);
    state.counters["resident_per_size"] =
        static_cast<double>(resident) / static_cast<double>(inPlaceSize);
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

BENCHMARK(BM_ScriptDialogOpen)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("large_blocks")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK(BM_CallPeakMemory)
    ->ArgsProduct({{0, 1 << 20, 8 << 20, 64 << 20}, {0, 1}})
    ->ArgNames({"bytes", "latin1"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
