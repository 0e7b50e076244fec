#pragma once

#include "tools/pack/art/Pictures.h"
#include "tools/pack/source/Element.h"

#include <map>

namespace pack {

class Packer;

/// Every sheet, picture and font that the sources under art/ define, known without drawing any of them.
class ArtIndex {
public:
    static constexpr int kDensity = 2;
    static constexpr std::string_view kFolder = "2x";
    /// Where the same art goes at one pixel a point.
    static constexpr std::string_view kLowFolder = "1x";

    struct Picture {
        PictureInfo info;
        const Element* element;
    };

    /// Any number of `<sheet>` elements, in any files, may add to one sheet.
    struct Sheet {
        /// The attributes that its parts gave.
        Element settings;
        std::map<std::string, Picture> pictures;
    };

    explicit ArtIndex(Packer& packer);

    /// Lets jobs depend on a picture's measures, on its drawing, and on a sheet or font being there.
    static void addInputKinds(Packer& packer);
    /// Like `find`, and the job runs again whenever the picture is redrawn.
    static const Picture* findDrawing(Job& job, const std::string& name, const std::string& sheet);

    const Picture* find(const std::string& name, const std::string& sheet) const;

    std::map<std::string, Sheet> sheets;
    std::map<std::string, Picture> files;
    std::map<std::string, const Element*> fonts;
    std::vector<const Element*> copies;

private:
    void add(const Element& element);
    void addToSheet(const Element& part);
    void addFile(const Element& picture);
};

} // namespace pack
