#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A button that is as large as its picture. A nine-slice picture takes the size that the item already has, under the
/// same title; a plain one that replaces another is a whole new face, and hides the title. It needs no menu around it.
class MenuItem : public Button {
public:
    /// From a frame or picture file.
    static MenuItem* create(std::string_view picture);
    static MenuItem* create(Node* normalImage, Node* pressedImage = nullptr, Node* disabledImage = nullptr);

protected:
    Node* createImage(std::string_view name) const override;
    void fitToImage(Node& normal) override;
    void layOutImage(Node& image) const override;
    bool isUsable() const override;
};

} // namespace engine
