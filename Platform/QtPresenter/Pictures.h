// The pictures that forms name (an image list's pictures, the Picture of a button or a
// picture box), drawn as a person knows them: one table, keyed on the exact names the form
// tables use, gives each the desktop's icon where the icon theme has one, else the
// style's, else a small picture drawn here.
#pragma once

#include "Platform/Automation/Variant.h"

#include <QIcon>

namespace zova::forms {

class ImageList;

// The picture of a name; a letter on a coloured square for a name the table has not.
QIcon namedPicture(StringView name);
// Whether the table has a picture of that name.
bool knowsPicture(StringView name);
// The picture of an image list named by a node or item (a key or a number); a null icon
// when there is none.
QIcon pictureIcon(const ImageList* images, const Variant& picture);
// Lets go of the pictures made, before the application ends.
void forgetPictures();

} // namespace zova::forms
