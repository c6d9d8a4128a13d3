#pragma once

#include "base/text.h"
#include "base/value.h"

namespace layout {

/// By name, with its leading "@".
using Constants = base::TextMap<base::Value>;

/// The colours, font codes and texts that every document can use.
Constants default_constants();

}  // namespace layout
