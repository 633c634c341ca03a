/*
 * Passes each file name straight to the shared utility's GetFileExtension.
 */
#include "Utility.h"

#include "Platform/Outside/SharedUtility.h"

namespace zova::rfc {

String fileExtension(StringView fileName) {
    return outside::moduleSharedUtility().GetFileExtension(fileName);
}

} // namespace zova::rfc
