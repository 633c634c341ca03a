#include "Dispatch.h"

namespace zova {

int32_t Dispatch::memberId(StringView name) const {
    if (auto id = memberTable().idOf(name))
        return *id;
    throw AutomationError(err::NotSupported);
}

namespace {

Dispatch& need(const ObjectRef& obj) {
    if (!obj)
        throw AutomationError(err::ObjectNotSet);
    return *obj;
}

} // namespace

Variant getProperty(const ObjectRef& obj, StringView name) {
    auto& d = need(obj);
    Args args;
    return d.invoke(d.memberId(name), MemberKind::PropertyGet, args);
}

void putProperty(const ObjectRef& obj, StringView name, Variant value) {
    auto& d = need(obj);
    Args args{std::move(value)};
    d.invoke(d.memberId(name), MemberKind::PropertyPut, args);
}

void putRefProperty(const ObjectRef& obj, StringView name, ObjectRef value) {
    auto& d = need(obj);
    Args args{Variant(std::move(value))};
    d.invoke(d.memberId(name), MemberKind::PropertyPutRef, args);
}

Variant callMethod(const ObjectRef& obj, StringView name, Args& args) {
    auto& d = need(obj);
    return d.invoke(d.memberId(name), MemberKind::Method, args);
}

Variant callMethod(const ObjectRef& obj, StringView name, Args&& args) {
    return callMethod(obj, name, args);
}

Variant invokeId(const ObjectRef& obj, int32_t id, MemberKind kind, Args& args) {
    return need(obj).invoke(id, kind, args);
}

void prepareArguments(const MemberInfo& member, Args& args) {
    const bool put =
        member.kind == MemberKind::PropertyPut || member.kind == MemberKind::PropertyPutRef;
    const size_t declared = member.params.size() + (put ? 1 : 0);
    if (args.size() > declared)
        throw AutomationError(err::WrongArguments);
    if (put && args.empty())
        throw AutomationError(err::ArgumentNotOptional);
    // For a put the value travels last; it is not a declared parameter.
    size_t paramCount = put ? args.size() - 1 : args.size();
    if (put && paramCount < member.params.size()) {
        // Fill omitted optional index parameters in front of the value.
        Variant value = std::move(args.back());
        args.pop_back();
        while (args.size() < member.params.size()) {
            if (!member.params[args.size()].optional)
                throw AutomationError(err::ArgumentNotOptional);
            args.push_back(Variant::missing());
        }
        args.push_back(std::move(value));
        paramCount = member.params.size();
    }
    while (!put && args.size() < member.params.size()) {
        if (!member.params[args.size()].optional)
            throw AutomationError(err::ArgumentNotOptional);
        args.push_back(Variant::missing());
    }
    if (put) {
        // A put member declares the type of its value as its result type.
        if (member.kind == MemberKind::PropertyPutRef)
            args.back() = Variant(args.back().toObject());
        else if (member.result != VarType::Empty && member.result != VarType::Any)
            args.back() = args.back().convertTo(member.result);
    }
    for (size_t i = 0; i < member.params.size() && i < args.size(); ++i) {
        const auto& p = member.params[i];
        if (args[i].isMissing()) {
            if (!p.optional)
                throw AutomationError(err::ArgumentNotOptional);
            continue;
        }
        args[i] = args[i].convertTo(p.type);
    }
}

} // namespace zova
