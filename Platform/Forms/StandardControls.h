// The standard controls of a form, in one include.
#pragma once

#include "Buttons.h"
#include "ComboBox.h"
#include "Form.h"
#include "HostedControl.h"
#include "ListBox.h"
#include "StaticControls.h"
#include "TextBox.h"
