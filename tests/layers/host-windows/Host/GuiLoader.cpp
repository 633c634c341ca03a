// The host builds the windows' library into itself instead of loading it.
#include "Platform/Forms/GuiPresenter.h"
#include "Platform/QtPresenter/QtPresenter.h"
