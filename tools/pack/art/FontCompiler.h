#pragma once

#include "tools/pack/source/Element.h"

namespace pack {

class Job;

/// Writes a `<font>` as a text .fnt file and its page.
void compileFont(const Element& font, Job& job);

/// A `<picture>` of the text in the font's style.
Element fontSample(const Element& font, const std::string& text);

} // namespace pack
