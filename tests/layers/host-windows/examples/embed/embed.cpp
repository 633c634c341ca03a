// An embedding host that reaches into the windows' library.
#include <zova/Forms/Form.h>
#include <zova/QtPresenter/QtPresenter.h>
