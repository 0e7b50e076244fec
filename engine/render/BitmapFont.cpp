#include "engine/render/BitmapFont.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/render/ScalableFont.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {

/// What follows `key`, which is written with its blank and its sign: " x=".
std::string_view after(std::string_view line, std::string_view key)
{
    const size_t start = line.find(key);
    return start == line.npos ? std::string_view() : line.substr(start + key.size());
}

} // namespace

BitmapFont* BitmapFont::load(std::string_view file)
{
    auto& byPath = immortal<TextMap<BitmapFont>>();
    const std::string path = files().find(file);
    if (const auto known = byPath.find(path); known != byPath.end())
        return &known->second;

    if (BitmapFont font; !path.empty() && font.read(path))
        return &byPath.emplace(path, std::move(font)).first->second;
    diagnostics::reportBadResource(file, path.empty() ? "there is no such font" : "it is no bitmap font");
    return nullptr;
}

bool BitmapFont::read(const std::string& path)
{
    for (const std::string& line : split(readFile(path).value_or(""), "\r\n"))
        readLine(line);
    if (m_pixelsPerEm <= 0 || m_lineHeight <= 0 || m_pageFile.empty() || m_characters.empty())
        return false;
    m_texture = textures().load(std::filesystem::absolute(path).replace_filename(m_pageFile).string());
    return m_texture != nullptr;
}

void BitmapFont::readLine(std::string_view line)
{
    const auto number = [&](std::string_view key) { return static_cast<float>(parseInt(after(line, key))); };
    const auto code = [&](std::string_view key) { return static_cast<char32_t>(parseInt(after(line, key))); };

    if (line.starts_with("kerning ")) {
        m_kernings[{code(" first="), code(" second=")}] = number(" amount=");
    } else if (line.starts_with("char ")) {
        m_characters[code(" id=")] = {{{number(" x="), number(" y=")}, {number(" width="), number(" height=")}},
                                      {number(" xoffset="), number(" yoffset=")},
                                      number(" xadvance=")};
    } else if (line.starts_with("info ")) {
        m_pixelsPerEm = std::abs(number(" size="));
    } else if (line.starts_with("common ")) {
        m_lineHeight = number(" lineHeight=");
    } else if (line.starts_with("page ")) {
        const std::string_view rest = after(line, " file=\"");
        m_pageFile = rest.substr(0, rest.find('"'));
    }
}

float BitmapFont::getAdvance(char32_t character)
{
    const auto found = m_characters.find(character);
    return found != m_characters.end() ? found->second.advance / m_pixelsPerEm
                                       : ScalableFont::display().getAdvance(character);
}

float BitmapFont::getKerning(char32_t first, char32_t second) const
{
    const auto found = m_kernings.find({first, second});
    return found != m_kernings.end() ? found->second / m_pixelsPerEm : 0;
}

Glyph BitmapFont::getGlyph(char32_t character, float pixelsPerEm)
{
    const auto found = m_characters.find(character);
    if (found == m_characters.end())
        return ScalableFont::display().getGlyph(character, pixelsPerEm);
    const auto& [pixels, offset, advance] = found->second;
    if (pixels.isEmpty())
        return {};
    const Vec2 corner{offset.x, m_lineHeight / 2 - offset.y - pixels.size.height};
    return {m_texture, {corner / m_pixelsPerEm, pixels.size / m_pixelsPerEm}, pixels};
}

Glyph BitmapFont::getOutline(char32_t character, float pixelsPerEm, float width)
{
    return m_characters.contains(character) ? Glyph{}
                                            : ScalableFont::display().getOutline(character, pixelsPerEm, width);
}

} // namespace engine
