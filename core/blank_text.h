#pragma once
// Texts that show nothing: spaces of any script, line breaks and zero-width
// characters only. The web interface reads blanks with the same table.

#include <string_view>

// True for an empty text and for one made only of those characters; a text
// that is not valid UTF-8 is not blank.
bool is_blank(std::string_view utf8);
