#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/TimeDelta.h"

// The culture-independent text of a span that the play time is saved in:
// an optional "-", whole days and a "." when there are any, hours, minutes
// and seconds of two digits joined by ":", then "." and seven digits of the
// second's fraction when it has one.
//
//   Format(1 day 2 h 3 min 4.5 s)  ->  "1.02:03:04.5000000"
//   Parse("-00:00:30")             ->  minus 30 s
namespace Quenzal::State::ConstantSpanText {

std::string Format(Common::TimeDelta span);
// Blanks around are allowed, as are one-digit hours, minutes and seconds
// and a fraction of one to seven digits; anything else (or a span beyond the
// longest one) gives nullopt.
std::optional<Common::TimeDelta> Parse(std::string_view text);

}  // namespace Quenzal::State::ConstantSpanText
