#include "Utility.h"

namespace zova::rfc {

String fileExtension(StringView fileName) {
    size_t dot = fileName.find_last_of(u'.');
    size_t separator = fileName.find_last_of(u"\\/");
    if (dot == StringView::npos || (separator != StringView::npos && dot < separator))
        return String();
    return String(fileName.substr(dot));
}

} // namespace zova::rfc
