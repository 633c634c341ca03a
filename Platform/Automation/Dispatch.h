// Late-bound objects: invocation by member identifier, lookup by name, and the
// table-driven invoker that every class of the system uses.
#pragma once

#include "AutomationError.h"
#include "MemberTable.h"

#include <functional>
#include <span>

namespace zova {

using Args = std::vector<Variant>;

class Dispatch {
public:
    virtual ~Dispatch() = default;
    virtual const MemberTable& memberTable() const = 0;
    // Invokes a member. For a put or putref the new value is the last argument. A
    // by-reference parameter writes back into its argument.
    virtual Variant invoke(int32_t id, MemberKind kind, Args& args) = 0;
    // Name lookup (case-insensitive); 438 when the object has no such member.
    int32_t memberId(StringView name) const;
};

// Late-bound access by member name, looked up on the object at every access; no object
// gives 91.
Variant getProperty(const ObjectRef& obj, StringView name);
void putProperty(const ObjectRef& obj, StringView name, Variant value);
void putRefProperty(const ObjectRef& obj, StringView name, ObjectRef value);
Variant callMethod(const ObjectRef& obj, StringView name, Args& args);
Variant callMethod(const ObjectRef& obj, StringView name, Args&& args = {});
// Access by member identifier.
Variant invokeId(const ObjectRef& obj, int32_t id, MemberKind kind, Args& args);

// The arguments of one invocation, already checked against the member's parameters:
// by-value arguments converted to their declared types, omitted optional ones Missing,
// by-reference ones the caller's own slots.
class CallArgs {
public:
    CallArgs(const MemberInfo& member, Args& args) : member_(member), args_(args) {}
    size_t size() const { return args_.size(); }
    bool given(size_t i) const { return i < args_.size() && !args_[i].isMissing(); }
    const Variant& operator[](size_t i) const { return args_.at(i); }
    Variant& ref(size_t i) { return args_.at(i); }
    String str(size_t i) const { return args_.at(i).toString(); }
    int32_t lng(size_t i) const { return args_.at(i).toLong(); }
    int16_t integer(size_t i) const { return args_.at(i).toInteger(); }
    bool boolean(size_t i) const { return args_.at(i).toBool(); }
    double dbl(size_t i) const { return args_.at(i).toDouble(); }
    ObjectRef obj(size_t i) const { return args_.at(i).toObject(); }
    // The value of a put or putref.
    const Variant& value() const { return args_.back(); }
    const MemberInfo& member() const { return member_; }

private:
    const MemberInfo& member_;
    Args& args_;
};

// Checks and converts the arguments of a call against a member: 450 for too many, 449
// for a required one omitted, 13/6 for a by-value one of the wrong type. Omitted optional
// parameters are filled with Missing.
void prepareArguments(const MemberInfo& member, Args& args);

// One entry of a class's dispatch table: the member and its handler.
template <class T> struct Binding {
    MemberInfo info;
    std::function<Variant(T&, CallArgs&)> handler;
};

// The table-driven invoker of a class: its member table and one handler per member.
template <class T> class DispatchTable {
public:
    DispatchTable(std::string interfaceName, std::vector<Binding<T>> bindings)
        : table_(std::move(interfaceName), infos(bindings)), bindings_(std::move(bindings)) {}

    const MemberTable& table() const { return table_; }

    Variant invoke(T& self, int32_t id, MemberKind kind, Args& args) const {
        for (const auto& b : bindings_) {
            if (b.info.id == id && b.info.kind == kind) {
                prepareArguments(b.info, args);
                CallArgs call(b.info, args);
                return b.handler(self, call);
            }
        }
        // A property read or write of a member that has no such accessor.
        if (table_.findId(id) && kind != MemberKind::Method)
            throw AutomationError(err::WrongArguments);
        throw AutomationError(err::NotSupported);
    }

private:
    static std::vector<MemberInfo> infos(const std::vector<Binding<T>>& bindings) {
        std::vector<MemberInfo> out;
        out.reserve(bindings.size());
        for (const auto& b : bindings)
            out.push_back(b.info);
        return out;
    }
    MemberTable table_;
    std::vector<Binding<T>> bindings_;
};

} // namespace zova
