#pragma once

#include "tools/pack/base/SourceError.h"

#include <memory>
#include <string>

struct hb_font_t;

namespace pack {

class Job;

/// A TrueType font that turns text into outlines, so that art looks the same whatever fonts a machine has. All
/// measures are for size 1.
class Typeface {
public:
    /// "title" is Lilita One; "body" and "bold" are Fredoka.
    static Typeface open(Job& job, std::string_view name, const Location& where);

    bool canDraw(std::string_view text) const;
    double width(std::string_view text, double spacing = 0) const;
    double capHeight() const;
    /// SVG path data of the text at that size, with its baseline starting at the origin.
    std::string outline(std::string_view text, double size, double spacing = 0) const;

private:
    explicit Typeface(const std::string& file);

    std::shared_ptr<hb_font_t> m_font;
    double m_unit = 0;
};

} // namespace pack
