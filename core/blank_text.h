#pragma once
// Texts that show nothing: spaces of any script, line breaks, zero-width
// characters, bidi controls and marks without a base only. The web interface
// reads blanks the same way; both are checked against blank_text_table.json.

#include <string_view>

// True for an empty text and for one made only of those characters; a text
// that is not valid UTF-8 is not blank.
bool is_blank(std::string_view utf8);
