// Automation errors: the runtime's error numbers, carried as exceptions.
#pragma once

#include "Strings.h"

#include <cstdint>
#include <stdexcept>

namespace zova {

// Error numbers used across the system.
namespace err {
inline constexpr int32_t InvalidCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t BadFileName = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t FileAlreadyOpen = 55;
inline constexpr int32_t DeviceIoError = 57;
inline constexpr int32_t FileAlreadyExists = 58;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t InputPastEnd = 62;
inline constexpr int32_t DeviceUnavailable = 68;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t ControlArrayElementMissing = 340;
inline constexpr int32_t NotAnArray = 343;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t InvalidPropertyIndex = 381;
inline constexpr int32_t ReadOnlyProperty = 383;
inline constexpr int32_t FormAlreadyShown = 400;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t CannotCreateObject = 429;
inline constexpr int32_t NotSupported = 438;
inline constexpr int32_t NamedArgumentNotFound = 448;
inline constexpr int32_t ArgumentNotOptional = 449;
inline constexpr int32_t WrongArguments = 450;
} // namespace err

// The runtime's standard text for an error number ("Type mismatch" for 13); a generic
// text for numbers it has none for.
String standardErrorText(int32_t number);

class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(int32_t number);
    AutomationError(int32_t number, String description, String source = {});

    int32_t number() const { return number_; }
    const String& description() const { return description_; }
    const String& source() const { return source_; }

private:
    int32_t number_;
    String description_;
    String source_;
};

} // namespace zova
