#pragma once

#include "tools/pack/art/Destination.h"
#include "tools/pack/source/Element.h"

namespace pack {

class Job;

/// Writes a `<font>` there as a text .fnt file and its page.
void compileFont(const Element& font, const Destination& destination, Job& job);

/// A `<picture>` of the text in the font's style.
Element fontSample(const Element& font, const std::string& text);

} // namespace pack
