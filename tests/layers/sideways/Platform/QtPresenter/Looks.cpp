// The windows reach sideways into the outside components, which sit beside them.
#include "../Outside/SharedTexts.h"
#include "Platform/Forms/Form.h"
