#pragma once
// Binding recipes the output, relay and counter modules share, beside the
// engine's common ones.
#include "framework/engine/BindingList.h"

namespace profiles::recipe {

using S = fw::BindStep;

// A configuration property on a state editor: the common steps, then the
// mask of the bits the user may change.
inline const fw::BindRecipe StateProperty{S::CopyTag, S::CopyText,  S::CopyEnabled, S::OptionTrue,
                                          S::NameKey, S::Format, S::BitMask};
// An input NV on an editor: the value, and UCPT_Option False so that an edit
// holds the NV against monitor updates.
inline const fw::BindRecipe InputVariable{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionFalse};
// An input NV on a switch selector: as InputVariable, then only options 0
// and 1 shown, without the inner switch editor.
inline const fw::BindRecipe SwitchVariable{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionFalse,
                                           S::SelectorOptions};

} // namespace profiles::recipe
