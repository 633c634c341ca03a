// Loading the long lists the controls keep in files: the URL history at its limit of
// 32,767 entries into the wizard's sorted URL box, and a label file of 150,000 labels into
// the sorted list of the goto and label dialogs. The file is read anew in every round, as
// each dialog's load reads it.
#include "Modules/Common/ControlSettings.h"
#include "Modules/Engines/TavSsi/ModTavFiles.h"
#include "Modules/LinkmoorBdr/UrlHistory.h"

#include "Platform/Forms/ComboBox.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/SettingsStore.h"
#include "tests/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace zova;
namespace fs = std::filesystem;

namespace {

// A folder of its own as drive T:, and a settings store of its own.
fs::path benchFolder() {
    static const zova::testing::ScratchFolder scratch("list-bench");
    static const fs::path folder = [] {
        const fs::path& f = scratch;
        fs::create_directories(f / "config");
        ::setenv("XDG_CONFIG_HOME", (f / "config").c_str(), 1);
        win32::mapDrive(u'T', f);
        return f;
    }();
    return folder;
}

void BM_UrlHistoryLoad(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const fs::path folder = benchFolder();
    {
        std::ofstream out(folder / "urls.ini", std::ios::binary);
        out << "[Url]\r\n";
        std::mt19937 random(1);
        for (int n = 1; n <= entries; ++n)
            out << "Url" << n << "=http://site" << random() % 1000 << ".example/page-" << n
                << ".htm\r\n";
    }
    auto& s = controlSettings();
    s.UrlFileName = u"T:\\urls.ini";
    s.RegistryKey = u"ZovaBench";
    s.RegistrySubkey = u"UrlManager";
    s.RegistrySetting = u"UrlCount";
    win32::saveSetting(s.RegistryKey, s.RegistrySubkey, s.RegistrySetting,
                       u" " + fromUtf8(std::to_string(entries)));
    for (auto _ : state) {
        forms::ComboBox box;
        box.design(u"Sorted", true);
        linkmoor::LoadUrlHistory(box);
        benchmark::DoNotOptimize(box.listCount());
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_UrlHistoryLoad)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Labels as the dialogs write them (in the list's order), or in no order at all.
void BM_LabelFileLoad(benchmark::State& state) {
    const int labels = static_cast<int>(state.range(0));
    const bool inOrder = state.range(1) != 0;
    const fs::path folder = benchFolder();
    {
        std::vector<std::string> lines;
        for (int n = 0; n < labels; ++n)
            lines.push_back("Label" + std::to_string(1000000 + n));
        if (!inOrder)
            std::shuffle(lines.begin(), lines.end(), std::mt19937(2));
        std::ofstream out(folder / "labels.txt", std::ios::binary);
        for (const auto& line : lines)
            out << line << "\r\n";
    }
    for (auto _ : state) {
        forms::ComboBox list;
        list.design(u"Sorted", true);
        ssi::LoadLabelList(list, u"T:\\labels.txt");
        benchmark::DoNotOptimize(list.listCount());
    }
    state.SetItemsProcessed(state.iterations() * labels);
}
BENCHMARK(BM_LabelFileLoad)
    ->Args({15000, 1})
    ->Args({150000, 1})
    ->Args({150000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
