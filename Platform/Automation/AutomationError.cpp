#include "AutomationError.h"

#include <string>

namespace zova {

String standardErrorText(int32_t number) {
    switch (number) {
    case 5: return u"Invalid procedure call or argument";
    case 6: return u"Overflow";
    case 7: return u"Out of memory";
    case 9: return u"Subscript out of range";
    case 11: return u"Division by zero";
    case 13: return u"Type mismatch";
    case 52: return u"Bad file name or number";
    case 53: return u"File not found";
    case 55: return u"File already open";
    case 57: return u"Device I/O error";
    case 58: return u"File already exists";
    case 61: return u"Disk full";
    case 62: return u"Input past end of file";
    case 68: return u"Device unavailable";
    case 70: return u"Permission denied";
    case 71: return u"Disk not ready";
    case 75: return u"Path/File access error";
    case 76: return u"Path not found";
    case 91: return u"Object variable or With block variable not set";
    case 94: return u"Invalid use of Null";
    case 380: return u"Invalid property value";
    case 381: return u"Invalid property array index";
    case 424: return u"Object required";
    case 429: return u"ActiveX component can't create object";
    case 438: return u"Object doesn't support this property or method";
    case 448: return u"Named argument not found";
    case 449: return u"Argument not optional";
    case 450: return u"Wrong number of arguments or invalid property assignment";
    case 32767: return u"Not built yet";
    default: return u"Application-defined or object-defined error";
    }
}

AutomationError::AutomationError(int32_t number)
    : AutomationError(number, standardErrorText(number)) {}

AutomationError::AutomationError(int32_t number, String description, String source)
    : std::runtime_error(std::to_string(number) + ": " + toUtf8(description)), number_(number),
      description_(std::move(description)), source_(std::move(source)) {}

} // namespace zova
