#include "engine/render/Font.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/ScalableFont.h"

namespace engine {

namespace {

bool asksForWeight(std::string_view name)
{
    // "Blod" is a misspelling that is in use.
    constexpr std::string_view kHeavyWords[] = {"title", "bold", "Bold", "Blod", ".fnt"};
    return std::ranges::any_of(kHeavyWords, [&](std::string_view word) { return name.find(word) != name.npos; });
}

} // namespace

Font& Font::find(std::string_view name)
{
    if (Font* font = name.ends_with(".fnt") ? BitmapFont::load(name) : nullptr)
        return *font;
    return asksForWeight(name) ? ScalableFont::display() : ScalableFont::text();
}

} // namespace engine
