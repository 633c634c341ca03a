/*
 * Finds a file's MIME type by looking up the extension that fileExtension returns, in any case, in
 * the sorted extension table, falling back to the default type.
 */
#include "MimeTypes.h"

#include "ExtensionTable.h"
#include "LowerCaseKeys.h"
#include "Utility.h"

namespace zova::rfc {

String GetMimeTypeOfFile(StringView fileName) {
    const String extension = fileExtension(fileName);
    if (const FileType* row = findNoCase(extensionTable, &FileType::extension, extension))
        return String(row->type);
    return String(DefaultMimeType);
}

} // namespace zova::rfc
