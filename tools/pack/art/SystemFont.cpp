/*
 * Asks fontconfig for the installed fonts of one family and answers the path of one file. The
 * configuration is loaded anew on each call and freed on return. If several files match, the path
 * that sorts first wins.
 */
#include "tools/pack/art/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace pack {

std::string findSystemFont(const std::string& family)
{
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config)
        return {};
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Only the file property is asked for, as nothing else about the fonts is read.
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    // Listing, unlike matching, gives only the fonts that have the family.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(config.get(), pattern.get(), wanted.get()), FcFontSetDestroy);
    std::string found;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // The string belongs to the font set, so it is copied into `path` before the set is freed.
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // The same file whichever order the configuration lists them in.
        const std::string path = reinterpret_cast<const char*>(file);
        if (found.empty() || path < found)
            found = path;
    }
    return found;
}

} // namespace pack
