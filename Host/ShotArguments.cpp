#include "ShotArguments.h"

namespace zova::host {

Variant shotArgument(const ParamInfo& p) {
    if (p.optional)
        return Variant::missing();
    switch (p.type) {
    case VarType::Integer:
        return Variant(int16_t(0));
    case VarType::Long:
        return Variant(int32_t(0));
    case VarType::Double:
        return Variant(0.0);
    case VarType::Boolean:
        return Variant(false);
    default:
        return Variant(p.name.ends_with("Path") ? String(u"C:\\") : String());
    }
}

} // namespace zova::host
