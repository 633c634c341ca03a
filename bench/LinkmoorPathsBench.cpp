// Speed of the link builder's paths: the folder scan that fills the dialogs' trees, timed
// against `find DIR -type d` on the same generated tree in the same run (the "ratio"
// counter: scan time / find time), and ResolveLocalLink per call with its allocations
// ("allocs": one, the result); the scan of a deep chain of folders by the memory it
// takes per folder; and the scan of a deep chain with links at every level by its time
// per level.
#include "AllocationCount.h"

#include "Modules/LinkmoorBdr/FolderScan.h"
#include "Modules/LinkmoorBdr/RelativeLinks.h"
#include "Modules/LinkmoorBdr/frmWizUrlBuilderTree.h"
#include "Modules/LinkmoorBdr/tests/ScanTreeForm.h"
#include "Platform/Forms/CommonControls.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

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
    zova::testing::ScratchFolder root{"scan-bench"};
    GeneratedTree() {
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
};

GeneratedTree& generated() {
    static GeneratedTree tree;
    return tree;
}

// A form with a folder tree, as the dialogs have.
struct ScanTree {
    Form form{linkmoor::scanTreeDesign()};
    TreeView& view = dynamic_cast<TreeView&>(*form.findControl("FolderView"));
    // Fills the tree beneath the folder as the dialogs do; the number of nodes.
    int fill(const String& folder) {
        Node& root = linkmoor::AddFolderRoot(view, folder);
        linkmoor::FillFolderNodes(view, root);
        return view.nodes().count();
    }
};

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
        ScanTree scan;
        auto start = std::chrono::steady_clock::now();
        nodes = static_cast<size_t>(scan.fill(u"S:\\"));
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        scanned += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["nodes"] = double(nodes);
    state.counters["find_ms"] = 1000 * found / double(state.iterations());
    state.counters["ratio"] = scanned / found;
}
BENCHMARK(BM_FolderScanAgainstFind)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// Where a deep tree is made: in memory where /dev/shm is (a tree that deep is slow to
// remove from a disk).
fs::path inMemory() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path();
}

// A chain of folders "d", one inside the next, beneath `top`; `atEveryLevel` runs in each
// folder of the chain, given the folder and its depth.
template <class Each> void makeChain(const fs::path& top, int depth, Each atEveryLevel) {
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < depth && fd >= 0; ++level) {
        ::mkdirat(fd, "d", 0755);
        const int below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = below;
        if (fd >= 0)
            atEveryLevel(fd, level);
    }
    if (fd >= 0)
        ::close(fd);
}

// A chain of folders as deep as asked in "site", as drive D:; with links, two links in
// each of its folders: one back up to "site" (a folder walked already) and one out to a
// folder of its own beside "site" (a folder to walk).
struct FolderChain {
    zova::testing::ScratchFolder root{"chain-bench", inMemory()};
    FolderChain(int depth, bool links) {
        const std::string site = (root / "site").string();
        fs::create_directories(root / "outside");
        fs::create_directory(site);
        makeChain(site, depth, [&](int fd, int level) {
            if (!links)
                return;
            const fs::path out = root / "outside" / std::to_string(level);
            fs::create_directory(out);
            ::symlinkat(site.c_str(), fd, "up");
            ::symlinkat(out.c_str(), fd, "out");
        });
        win32::mapDrive(u'D', root);
    }
};

// The scan of a chain of folders as deep as the argument: the bytes that the tree and the
// walk hold at most, per folder ("bytes_per_folder", the same at every depth when memory
// grows linearly with the number of folders).
void BM_FolderScanDeepChain(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    FolderChain chain(depth, false);
    double perFolder = 0;
    for (auto _ : state) {
        ScanTree scan;
        zova::bench::resetPeak();
        const long before = zova::bench::liveBytes.load();
        const int nodes = scan.fill(u"D:\\site");
        perFolder = double(zova::bench::peakBytes.load() - before) / depth;
        if (nodes != depth + 1)
            state.SkipWithError("not every folder was shown");
    }
    state.counters["bytes_per_folder"] = perFolder;
}
BENCHMARK(BM_FolderScanDeepChain)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The scan of a chain with links at every level, as deep as the argument: its time per
// level ("us_per_level", the same at every depth when time grows linearly with the
// number of folders and links).
void BM_FolderScanLinkAtEveryLevel(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    FolderChain chain(depth, true);
    double seconds = 0;
    for (auto _ : state) {
        ScanTree scan;
        auto start = std::chrono::steady_clock::now();
        const int nodes = scan.fill(u"D:\\site");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // "site", and each level's folder and two links.
        if (nodes != 1 + 3 * depth)
            state.SkipWithError("not every folder and link was shown");
    }
    state.counters["us_per_level"] = 1e6 * seconds / double(state.iterations()) / depth;
}
BENCHMARK(BM_FolderScanLinkAtEveryLevel)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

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
