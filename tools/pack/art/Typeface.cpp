/*
 * Opens one of three bundled fonts, and measures text or turns it into SVG path data with
 * HarfBuzz. The measuring and drawing methods all go through `shape`, which gives glyph ids and
 * advances in font units; `m_unit` scales those to size 1. `outline` hands each glyph to `Pen`,
 * whose callbacks append to one path.
 */
#include "tools/pack/art/Typeface.h"

#include "tools/pack/jobs/Job.h"

#include <hb.h>

namespace pack {
namespace {
constexpr std::pair<std::string_view, const char*> kFiles[] = {
    {"title", "node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf"},
    {"body", "node_modules/@expo-google-fonts/fredoka/500Medium/Fredoka_500Medium.ttf"},
    {"bold", "node_modules/@expo-google-fonts/fredoka/700Bold/Fredoka_700Bold.ttf"},
};

struct Glyph {
    hb_codepoint_t id;
    int advance;
};

std::vector<Glyph> shape(hb_font_t* font, std::string_view text)
{
    // A ligature would merge letters into one glyph and so lose the spacing between them.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(font, buffer, &kNoLigatures, 1);

    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < hb_buffer_get_length(buffer); ++i) {
        glyphs.push_back({hb_buffer_get_glyph_infos(buffer, nullptr)[i].codepoint,
                          hb_buffer_get_glyph_positions(buffer, nullptr)[i].x_advance});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

/// Writes glyph outlines as SVG path data, whose y runs downwards.
struct Pen {
    double scale;
    double left = 0;
    std::string path;

    // HarfBuzz calls this for each outline step. Coordinates come in x, y pairs, and y is negated
    // because fonts count it upwards: at scale 0.02 and `left` 10, the point (500, 700) becomes
    // "20.00 -14.00". 'Z' has no coordinates, so only the letter is added.
    template <char Command, typename... Coordinates>
    static void add(hb_draw_funcs_t*, void* self, hb_draw_state_t*, Coordinates... coordinates, void*)
    {
        Pen& pen = *static_cast<Pen*>(self);
        pen.path += Command;
        const std::vector<float> xy{coordinates...};
        for (size_t i = 0; i < xy.size(); i += 2)
            pen.path += fmt::format("{:.2f} {:.2f} ", pen.left + xy[i] * pen.scale, -xy[i + 1] * pen.scale);
    }

    static hb_draw_funcs_t* functions()
    {
        // Built on first use, then shared by all fonts and threads and never destroyed.
        static hb_draw_funcs_t* const draw = [] {
            hb_draw_funcs_t* made = hb_draw_funcs_create();
            hb_draw_funcs_set_move_to_func(made, add<'M', float, float>, nullptr, nullptr);
            hb_draw_funcs_set_line_to_func(made, add<'L', float, float>, nullptr, nullptr);
            hb_draw_funcs_set_quadratic_to_func(made, add<'Q', float, float, float, float>, nullptr, nullptr);
            hb_draw_funcs_set_close_path_func(made, add<'Z'>, nullptr, nullptr);
            return made;
        }();
        return draw;
    }
};
} // namespace

Typeface Typeface::open(Job& job, std::string_view name, const Location& where)
{
    for (const auto& [known, path] : kFiles) {
        if (known == name)
            return Typeface(job.read(path));
    }
    fail(where, "there is no font {} (there are title, body and bold)", name);
}

Typeface::Typeface(const std::string& file)
{
    // The blob does not copy the bytes, so `file` must outlive the font and every copy of this
    // object.
    hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    m_font.reset(hb_font_create(face), hb_font_destroy);
    m_unit = 1.0 / hb_face_get_upem(face);
    // The font keeps its own reference to the face, and the face to the blob, so both can be
    // dropped here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool Typeface::canDraw(std::string_view text) const
{
    // Glyph 0 stands for a character that the font lacks. Empty text passes.
    return std::ranges::all_of(shape(m_font.get(), text), [](const Glyph& glyph) { return glyph.id != 0; });
}

double Typeface::width(std::string_view text, double spacing) const
{
    double total = 0;
    for (const Glyph& glyph : shape(m_font.get(), text))
        total += glyph.advance * m_unit + spacing;
    // Spacing belongs between glyphs, so the last one's is taken off: advances of 0.6 and 0.5 with
    // spacing 0.1 give 1.2. Empty text would otherwise give minus the spacing.
    return text.empty() ? 0 : total - spacing;
}

double Typeface::capHeight() const
{
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(m_font.get(), shape(m_font.get(), "H").at(0).id, &extents);
    return extents.y_bearing * m_unit;
}

std::string Typeface::outline(std::string_view text, double size, double spacing) const
{
    Pen pen{size * m_unit};
    for (const Glyph& glyph : shape(m_font.get(), text)) {
        hb_font_get_glyph_shape(m_font.get(), glyph.id, Pen::functions(), &pen);
        // `pen.scale` already includes the size, while `spacing` is for size 1 and still needs it.
        pen.left += glyph.advance * pen.scale + spacing * size;
    }
    return pen.path;
}

} // namespace pack
