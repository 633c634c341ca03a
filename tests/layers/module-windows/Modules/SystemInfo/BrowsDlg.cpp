// A control that draws its own window instead of going through its presenter.
#include "../../Platform/QtPresenter/FormWindow.h"
#include "Platform/Forms/Form.h"
