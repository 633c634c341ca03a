// A stand-in that reaches up into the forms for the screen's metrics.
#pragma once
#include "../Forms/Presenter.h"
