/*
 * Builds one event's line as `event NAME.EVENT(ARG, ...)`, each argument written by format_ or
 * else formatValue, and passes it to emit_.
 */
#include "HostSite.h"

#include "ValueText.h"

namespace zova::host {

void EventPrinter::onEvent(const MemberInfo& event, Args& args) {
    std::string line = "event " + name_ + "." + event.name + "(";
    for (size_t i = 0; i < args.size(); ++i)
        line += (i ? ", " : "") + (format_ ? format_(args[i]) : formatValue(args[i]));
    emit_(line + ")");
}

} // namespace zova::host
