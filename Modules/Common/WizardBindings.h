// How a control binds its wizard methods to its member table.
//
// The control lists every wizard method once, as a row of its member table (name,
// identifier, parameters). Each family of wizard methods lives in its own file and gives
// what its methods do, by name. bindWizards joins the two: every row gets the one method
// of its name. A row that no family binds, a method that two families bind and a method
// without a row are faults of the build, found when the control's table is first made.
#pragma once

#include "Platform/Automation/Dispatch.h"

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zova {

// One wizard method of a family: its name in the member table and what it does. The
// arguments are already checked against the member's parameters.
template <class T> struct WizardMethod {
    const char* name;
    std::function<void(T&, CallArgs&)> run;
};
template <class T> using WizardFamily = std::vector<WizardMethod<T>>;

// A wizard method's row of the member table.
struct WizardRow {
    const char* name;
    int32_t id;
    std::vector<ParamInfo> params;
};

// The bindings of the rows, in row order; throws std::logic_error naming the first fault.
template <class T>
std::vector<Binding<T>> bindWizards(std::span<const WizardRow> rows,
                                    std::span<WizardFamily<T> (*const)()> families) {
    std::map<std::string, std::function<void(T&, CallArgs&)>> bound;
    for (auto family : families) {
        for (auto& m : family()) {
            if (!bound.emplace(m.name, std::move(m.run)).second)
                throw std::logic_error(std::string("wizard bound twice: ") + m.name);
        }
    }
    std::vector<Binding<T>> bindings;
    for (const auto& row : rows) {
        auto it = bound.find(row.name);
        if (it == bound.end())
            throw std::logic_error(std::string("wizard bound by no family: ") + row.name);
        bindings.push_back({{row.name, row.id, MemberKind::Method, row.params},
                            [run = std::move(it->second)](T& c, CallArgs& a) {
                                run(c, a);
                                return Variant();
                            }});
        bound.erase(it);
    }
    if (!bound.empty())
        throw std::logic_error("wizard not in the member table: " + bound.begin()->first);
    return bindings;
}

} // namespace zova
