// The whole widget toolkit (docs/toolkit.md).
#pragma once

#include "toolkit/bars.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/items.h"
#include "toolkit/keyboard.h"
#include "toolkit/lifecycle.h"
#include "toolkit/properties.h"
#include "toolkit/radio.h"
#include "toolkit/range.h"
#include "toolkit/select.h"
#include "toolkit/sidenav.h"
#include "toolkit/switch.h"
#include "toolkit/tab.h"
#include "toolkit/textbox.h"
