#include "Verbs.h"

#include "GuiLoader.h"
#include "Script.h"
#include "ValueText.h"

#include "Platform/Automation/ClassRegistry.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zova::host {

int runScriptFile(const std::string& path, bool windows) {
    std::string text;
    if (path == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        text = s.str();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "zova: cannot read " << path << "\n";
            return 2;
        }
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    CommandTable table;
    addCoreCommands(table);
    addFormCommands(table);
    std::vector<Line> lines;
    std::string error;
    if (!parseScript(text, table, lines, error)) {
        std::cerr << "zova: " << path << ": " << error << "\n";
        return 2;
    }
    std::unique_ptr<GuiPresenterHandle> gui;
    if (windows) {
        std::string why;
        gui = loadGuiPresenter(false, why);
        if (!gui) {
            std::cerr << "zova: no windows: " << why << "\n";
            return 2;
        }
    }
    Runner runner(table, std::cout);
    DialogSession dialogs(runner);
    if (gui)
        dialogs.watch(gui->presenter());
    runner.run(lines);
    runner.terminateAll();
    return 0;
}

int registerLibraries(const std::vector<std::string>& libraries, bool add) {
    int status = 0;
    for (const auto& lib : libraries) {
        try {
            registerLibrary(lib, add);
        } catch (const AutomationError& e) {
            std::cerr << "zova: " << toUtf8(e.description()) << "\n";
            status = 1;
        }
    }
    return status;
}

namespace {

std::string hex(int32_t id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<uint32_t>(id));
    return buf;
}

void printTable(const MemberTable& table, const char* what) {
    std::cout << what << " " << table.interfaceName() << "\n";
    for (const auto& m : table.members()) {
        std::string line = "  " + hex(m.id) + " " +
                           (std::string(what) == "events" ? "event" : memberKindName(m.kind)) +
                           " " + m.name + "(";
        for (size_t i = 0; i < m.params.size(); ++i) {
            const auto& p = m.params[i];
            line += (i ? ", " : "") + std::string(p.optional ? "[" : "") +
                    (p.byRef ? "ByRef " : "") + p.name + " As " + varTypeName(p.type) +
                    (p.optional ? "]" : "");
        }
        line += ")";
        if (m.result != VarType::Empty)
            line += std::string(" As ") + varTypeName(m.result);
        std::cout << line << "\n";
    }
}

} // namespace

int printMembers(const std::string& progId) {
    try {
        const ClassInfo& info = loadClass(progId);
        std::cout << "class " << info.progId << " \"" << info.description << "\"\n";
        printTable(info.dispatchTable(), "dispatch");
        printTable(info.eventTable(), "events");
        std::string current;
        for (const auto& e : info.enumerations) {
            if (e.enumeration != current) {
                current = e.enumeration;
                std::cout << "enum " << current << "\n";
            }
            std::cout << "  " << e.member << " = " << e.value << "\n";
        }
        return 0;
    } catch (const AutomationError& e) {
        std::cerr << "zova: " << toUtf8(e.description()) << "\n";
        return 1;
    }
}

} // namespace zova::host
