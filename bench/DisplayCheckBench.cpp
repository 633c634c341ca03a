// What the display check adds to the time to the first window. BM_CheckAddition starts zova's
// windows as a call does, up to Qt's own start (zova-windows-start, a program of its own):
// with the check, whose program runs while the windows' library loads, and without it, one
// after the other in each iteration; `addition_ms` is the mean of what the first took beyond
// the second, the check's whole cost to the first window (what follows, Qt's start and the
// window, is the same either way). BM_DisplayCheck times the check alone (its program started
// with Qt's libraries, Qt's platform started on the display and a round trip made), and
// BM_FirstWindow a bare Qt application that opens its first window on the same display and
// waits until the window is shown, each in a process of its own as a zova call starts. The
// display is an Xvfb of the benchmark's own, started with it.
#include "Host/DisplayCheck.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb of the benchmark's own, on the first free display number, killed at the end.
class OwnDisplay {
public:
    OwnDisplay() {
        int numbers[2];
        if (::pipe(numbers) != 0)
            std::abort();
        server_ = ::fork();
        if (server_ == 0) {
            ::close(numbers[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            const std::string fd = std::to_string(numbers[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        ::close(numbers[1]);
        char text[16] = {};
        const ssize_t got = ::read(numbers[0], text, sizeof text - 1);
        ::close(numbers[0]);
        if (got <= 0) {
            std::fprintf(stderr, "Xvfb did not start\n");
            std::exit(1);
        }
        name_ = ":" + std::to_string(std::atoi(text));
        ::setenv("DISPLAY", name_.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        char runtime[] = "/tmp/zova-bench-XXXXXX";
        if (::mkdtemp(runtime)) {
            runtime_ = runtime;
            ::setenv("XDG_RUNTIME_DIR", runtime, 1);
        }
    }
    ~OwnDisplay() {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
        if (!runtime_.empty())
            std::filesystem::remove_all(runtime_);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    pid_t server_ = -1;
    std::string name_, runtime_;
};

const OwnDisplay& display() {
    static const OwnDisplay own;
    return own;
}

void BM_DisplayCheck(benchmark::State& state) {
    display();
    for (auto _ : state) {
        ::unsetenv("QT_QPA_PLATFORM");
        if (auto why = zova::host::whyNoDisplayAnswers()) {
            state.SkipWithError(why->c_str());
            break;
        }
    }
}
BENCHMARK(BM_DisplayCheck)->Unit(benchmark::kMillisecond);

// Milliseconds from the start of zova-windows-start in `mode` to its end; negative where it
// failed.
double windowsStartMs(const char* mode) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(ZOVA_WINDOWS_START_EXE, "zova-windows-start", mode, nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_CheckAddition(benchmark::State& state) {
    display();
    ::unsetenv("QT_QPA_PLATFORM");
    double checked = 0, loaded = 0;
    for (auto _ : state) {
        const double withCheck = windowsStartMs("check");
        const double without = windowsStartMs("load");
        if (withCheck < 0 || without < 0) {
            state.SkipWithError("the windows' start failed");
            break;
        }
        checked += withCheck;
        loaded += without;
    }
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["with_check_ms"] = checked / n;
        state.counters["without_ms"] = loaded / n;
        state.counters["addition_ms"] = (checked - loaded) / n;
    }
}
BENCHMARK(BM_CheckAddition)->Unit(benchmark::kMillisecond)->Iterations(20);

// A program started afresh (this one, with --first-window) that starts Qt on the display,
// shows a window and ends once it is shown: Qt's libraries are loaded by each, as by zova.
void BM_FirstWindow(benchmark::State& state) {
    display();
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/proc/self/exe", "first-window", "--first-window", nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the window did not open");
            break;
        }
    }
    ::unsetenv("QT_QPA_PLATFORM");
}
BENCHMARK(BM_FirstWindow)->Unit(benchmark::kMillisecond);

int firstWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(320, 200);
    window.show();
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--first-window")
        return firstWindow(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
