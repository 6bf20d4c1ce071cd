#pragma once

#include "platform/graphics/TextStyle.h"

#include <string_view>
#include <vector>

// The little HTML that scrolling texts understand: <b>, <u>, <a href>, <br>, <p> and entities. Other tags
// are dropped and their content is kept. Spaces and line breaks count as they stand.
namespace platform::html {

// Throws when a tag is cut short or tags are nested without end.
std::vector<TextRun> parse(std::string_view fragment, const TextStyle& base);

} // namespace platform::html
