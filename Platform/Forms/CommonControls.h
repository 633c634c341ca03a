// The common controls of a form, in one include: image list, tree view, list view, tab
// strip, tabbed dialog, spin button and common dialog.
#pragma once

#include "CommonDialog.h"
#include "ImageList.h"
#include "ListView.h"
#include "SSTab.h"
#include "TabStrip.h"
#include "TreeView.h"
#include "UpDown.h"
