#pragma once

namespace base {

/// A pointer to a member of `Record` of type `Field`, which lets a table row name the field it is
/// about. The code writes it this way only, since formatter versions disagree on how to space the
/// bare `Field Record::*name`.
template <class Record, class Field>
using Member = Field Record::*;

}  // namespace base
