#include "BlockText.h"

namespace zova::jsc {

namespace {

bool french(int32_t language) {
    return language == 1;
}

String join(std::initializer_list<StringView> parts) {
    String out;
    for (auto p : parts)
        out += p;
    return out;
}

} // namespace

String selectionLead(StringView selection) {
    return selection.empty() ? String() : join({selection, CrLf});
}

String forOpening(StringView iniExp, StringView condition, StringView uptExp) {
    return join({u"for (", iniExp, u" ; ", condition, u" ; ", uptExp, u") {"});
}

String forInOpening(StringView variable, StringView object) {
    return join({u"for (", variable, u" in ", object, u") {"});
}

String functionOpening(StringView name, StringView parameters) {
    return join({u"function ", name, u" (", parameters, u") {"});
}

String ifOpening(StringView condition) {
    return join({u"if (", condition, u") {"});
}

String whileOpening(StringView condition) {
    return join({u"while (", condition, u") {"});
}

String withOpening(StringView object) {
    return join({u"with (", object, u") {"});
}

StringView blockPlaceholder(BlockKind kind, int32_t language) {
    const bool fr = french(language);
    switch (kind) {
    case BlockKind::IfElse:
        return fr ? u"Placez vos routines If ici" : u"Insert If statements here";
    case BlockKind::While:
        return fr ? u"Placez vos routines While ici" : u"Insert While statements here";
    case BlockKind::With:
        return fr ? u"Placez vos routines With ici" : u"Insert With statements here";
    case BlockKind::For:
    case BlockKind::ForIn:
    case BlockKind::Function:
        break;
    }
    return fr ? u"Placez vos routines ici" : u"Insert statements here";
}

StringView elsePlaceholder(int32_t language) {
    return french(language) ? u"Placez vos routines Else ici" : u"Insert Else statements here";
}

BlockWrite blockWrite(BlockKind kind, StringView selection, StringView opening, int32_t language,
                      bool withElse) {
    BlockWrite w;
    const StringView placeholder = blockPlaceholder(kind, language);
    w.lead = selectionLead(selection);
    w.opening = join({opening, CrLf});
    w.body = join({placeholder, CrLf, u"}"});
    if (kind == BlockKind::IfElse && withElse)
        w.elseBlock = join({CrLf, u"else {", CrLf, elsePlaceholder(language), CrLf, u"}"});
    w.placeholderLength = static_cast<int32_t>(placeholder.size());
    return w;
}

} // namespace zova::jsc
