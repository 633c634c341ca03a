// Speed of the link builder's paths: the folder scan that fills the dialogs' trees, timed
// against `find DIR -type d` on the same generated tree in the same run (the "ratio"
// counter: scan time / find time), and ResolveLocalLink per call with its allocations
// ("allocs": one, the result); and the scan of a deep chain of folders by the memory it
// takes per folder.
#include "AllocationCount.h"

#include "Modules/LinkmoorBdr/FolderScan.h"
#include "Modules/LinkmoorBdr/RelativeLinks.h"
#include "Modules/LinkmoorBdr/frmWizUrlBuilderTree.h"
#include "Modules/LinkmoorBdr/tests/ScanTreeForm.h"
#include "Platform/Forms/CommonControls.h"
#include "Platform/Win32/DriveMap.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace zova;
using namespace zova::forms;
namespace fs = std::filesystem;

constexpr int topFolders = 50;
constexpr int subFoldersEach = 49; // 50 + 50 x 49 = 2,500 folders
constexpr int filesEach = 20;      // 2,500 x 20 = 50,000 files

// The generated tree, made once per run and removed at its end.
struct GeneratedTree {
    fs::path root;
    GeneratedTree() {
        std::string pattern = (fs::temp_directory_path() / "zova-scan-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        auto files = [](const fs::path& folder) {
            for (int f = 0; f < filesEach; ++f)
                std::ofstream(folder / ("page" + std::to_string(f) + ".htm")) << "x";
        };
        for (int t = 0; t < topFolders; ++t) {
            fs::path top = root / ("top" + std::to_string(t));
            fs::create_directory(top);
            files(top);
            for (int s = 0; s < subFoldersEach; ++s) {
                fs::path sub = top / ("sub" + std::to_string(s));
                fs::create_directory(sub);
                files(sub);
            }
            // Links that fan out: back to the whole tree, and across to a neighbour.
            fs::create_directory_symlink(root, top / "sub0" / "all");
            fs::create_directory_symlink(root / ("top" + std::to_string((t + 1) % topFolders)),
                                         top / "sub1" / "next");
        }
        win32::mapDrive(u'S', root);
    }
    ~GeneratedTree() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

GeneratedTree& generated() {
    static GeneratedTree tree;
    return tree;
}

double findSeconds(const fs::path& root) {
    std::string folder = root.string();
    char* argv[] = {const_cast<char*>("find"), folder.data(), const_cast<char*>("-type"),
                    const_cast<char*>("d"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FolderScanAgainstFind(benchmark::State& state) {
    GeneratedTree& tree = generated();
    double scanned = 0, found = 0;
    size_t nodes = 0;
    for (auto _ : state) {
        found += findSeconds(tree.root);
        Form form{linkmoor::scanTreeDesign()};
        auto& view = dynamic_cast<TreeView&>(*form.findControl("FolderView"));
        auto start = std::chrono::steady_clock::now();
        Node& root = linkmoor::AddFolderRoot(view, u"S:\\");
        linkmoor::FillFolderNodes(view, root);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        scanned += seconds;
        state.SetIterationTime(seconds);
        nodes = static_cast<size_t>(view.nodes().count());
    }
    state.counters["nodes"] = double(nodes);
    state.counters["find_ms"] = 1000 * found / double(state.iterations());
    state.counters["ratio"] = scanned / found;
}
BENCHMARK(BM_FolderScanAgainstFind)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// A chain of folders, one inside the next, made in memory where /dev/shm is (a tree that
// deep is slow to remove from a disk).
struct FolderChain {
    fs::path root;
    explicit FolderChain(int depth) {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = (base / "zova-chain-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
        for (int level = 0; level < depth && fd >= 0; ++level) {
            ::mkdirat(fd, "d", 0755);
            const int below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = below;
        }
        if (fd >= 0)
            ::close(fd);
        win32::mapDrive(u'D', root);
    }
    ~FolderChain() {
        std::string folder = root.string();
        char* argv[] = {const_cast<char*>("rm"), const_cast<char*>("-rf"), folder.data(), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "rm", nullptr, nullptr, argv, environ) == 0)
            ::waitpid(pid, &status, 0);
    }
};

// The scan of a chain of folders as deep as the argument: the bytes that the tree and the
// walk hold at most, per folder ("bytes_per_folder", the same at every depth when memory
// grows linearly with the number of folders).
void BM_FolderScanDeepChain(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    FolderChain chain(depth);
    double perFolder = 0;
    for (auto _ : state) {
        Form form{linkmoor::scanTreeDesign()};
        auto& view = dynamic_cast<TreeView&>(*form.findControl("FolderView"));
        zova::bench::resetPeak();
        const long before = zova::bench::liveBytes.load();
        Node& root = linkmoor::AddFolderRoot(view, u"D:\\");
        linkmoor::FillFolderNodes(view, root);
        perFolder = double(zova::bench::peakBytes.load() - before) / depth;
        if (view.nodes().count() != depth + 1)
            state.SkipWithError("not every folder was shown");
    }
    state.counters["bytes_per_folder"] = perFolder;
}
BENCHMARK(BM_FolderScanDeepChain)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ResolveLocalLink(benchmark::State& state) {
    static const std::pair<StringView, StringView> paths[] = {
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\faq.htm"},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\img\\logo.gif"},
        {u"D:\\Site\\docs\\guide\\intro.htm", u"D:\\Site\\shop\\cart.htm"},
        {u"C:\\Inetpub\\wwwroot\\products\\2024\\catalogue\\index.htm",
         u"C:\\Inetpub\\wwwroot\\support\\downloads\\drivers\\readme.txt"},
    };
    size_t i = 0;
    long before = zova::bench::allocations.load();
    for (auto _ : state) {
        const auto& [base, target] = paths[i];
        benchmark::DoNotOptimize(linkmoor::ResolveLocalLink(base, target));
        i = (i + 1) % std::size(paths);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs"] = benchmark::Counter(double(zova::bench::allocations.load() - before) /
                                                  double(state.iterations()));
}
BENCHMARK(BM_ResolveLocalLink);

} // namespace

BENCHMARK_MAIN();
