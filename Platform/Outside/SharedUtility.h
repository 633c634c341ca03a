// The maker's utility component: quoting, file and folder tests, file names and paths,
// the message box, fonts for dialogs and the key filter of number boxes.
#pragma once

#include "../Automation/Variant.h"

#include <cstdint>
#include <memory>

namespace zova::forms {
class Form;
}

namespace zova::outside {

class SharedUtility {
public:
    // `applicationTitle` titles a message box whose caller gives no title.
    explicit SharedUtility(String applicationTitle = {});

    void setFontName(StringView name) { fontName_ = String(name); }
    const String& fontName() const { return fontName_; }
    // 1 French, 2 English; any other value is kept and read as English.
    void setLanguage(int32_t language) { language_ = language; }
    int32_t language() const { return language_; }
    const String& applicationTitle() const { return applicationTitle_; }

    // Windows drive paths ("C:\w\x"), mapped onto the file system; a path on no mapped
    // drive exists as nothing.
    bool FolderExists(StringView path) const;
    bool FileExists(StringView path) const;
    // The text between double quotes, unchanged.
    String QuoteValue(StringView text) const;
    // The extension of the last name of the path with its dot (".htm"); empty when that
    // name has no dot or ends in one. Folder names do not count.
    String GetFileExtension(StringView fileName) const;
    // The path followed by a backslash unless it already ends in one.
    String AddBackslash(StringView path) const;
    // The rules of a Windows file name; a value that holds no string is not a name. The
    // value is left as it was.
    bool IsValidFileName(Variant& name) const;
    // The text a number box receives in place of a typed key: the digit itself for a
    // digit, nothing for any other key (so Backspace only removes the selection).
    String FilterNumericKey(int16_t keyCode) const;
    // A modal message box through the presenter; an empty title is the application title
    // (the platform's when the deliverable set none).
    void ShowMessage(StringView title, StringView message, int32_t style) const;
    // Gives the form's controls the font; an empty name leaves them as designed.
    void ApplyFont(forms::Form& form, StringView fontName) const;

private:
    String applicationTitle_;
    String fontName_;
    int32_t language_ = 2;
};

// The applications' titles, which their message boxes carry.
namespace titles {
inline constexpr char16_t ZoRfc[] = u"ZoRfc";
inline constexpr char16_t ZoLinkmoor[] = u"ZoLinkmoor";
inline constexpr char16_t ZoScript[] = u"ZoScript";
inline constexpr char16_t ZoJsc[] = u"ZoJsc";
inline constexpr char16_t ZoNetNav[] = u"ZoNetNav";
inline constexpr char16_t ZoSsi[] = u"ZoSsi";
inline constexpr char16_t ZoSystem[] = u"ZoSystem";
} // namespace titles

// Module data of the deliverable that calls these. They are inline: a deliverable builds
// with hidden visibility, so each one keeps its own copy, as it keeps its own objects.

// The deliverable's application title, set once when its library loads.
inline String& moduleApplicationTitle() {
    static String title;
    return title;
}

// Sets the application title of the deliverable that defines it, at load:
// `static const outside::ApplicationTitle title(outside::titles::ZoJsc);`
struct ApplicationTitle {
    explicit ApplicationTitle(StringView title) { moduleApplicationTitle() = String(title); }
};

// The deliverable's utility object of this thread, created on first use and kept while
// the thread lives.
inline SharedUtility& moduleSharedUtility() {
    thread_local std::unique_ptr<SharedUtility> utility;
    if (!utility)
        utility = std::make_unique<SharedUtility>(moduleApplicationTitle());
    return *utility;
}

} // namespace zova::outside
