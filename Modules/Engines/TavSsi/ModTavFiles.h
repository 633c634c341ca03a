// The label file of the goto and label dialogs: plain text in the system's 8-bit code
// page, one label a line, every line ended by CR LF. The dialogs read it when they load
// and add a label that is not yet listed when Insert is pressed.
#pragma once

#include "Platform/Forms/ComboBox.h"

namespace zova::ssi {

// What the dialog's list holds of the file.
enum class LabelListSource {
    WholeFile, // every label of the file (a missing file was created empty)
    NoFile,    // no path is set: the list works without a file
    Unread,    // the file could not be read, or not whole: it must not be rewritten
};

// Adds the labels of the file at path to the list: every line that holds more than blanks,
// unchanged. A missing file is created empty; a missing folder is error 76, passed on;
// a file that cannot be read leaves what was read and says so.
LabelListSource LoadLabelList(forms::ComboBox& list, StringView path);

// When the list's text is not empty and no item equals it exactly, adds it as an item
// and, when the list holds the whole file, rewrites the file through SaveLabelList.
void AddLabel(forms::ComboBox& list, StringView path, LabelListSource source);

// Rewrites the file at path from the list's items, in list order; the previous file
// becomes the backup. The labels that the file holds by then (other dialogs' additions)
// join the list first, all under the folder's lock. A failure is passed over: the label
// is inserted all the same.
void SaveLabelList(StringView path, forms::ComboBox& list);

} // namespace zova::ssi
