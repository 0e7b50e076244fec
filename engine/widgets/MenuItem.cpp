/*
 * Fits a button to its picture, or a nine-slice picture to the button, and hides the title when a
 * plain picture takes over. The factories make an empty item first and then set its images.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"

namespace engine {

namespace {

bool stretches(const Node& image) { return dynamic_cast<const NineSliceSprite*>(&image) != nullptr; }

} // namespace

MenuItem* MenuItem::create(std::string_view picture)
{
    auto* item = engine::create<MenuItem>();
    item->setPicture(picture);
    return item;
}

MenuItem* MenuItem::create(Node* normalImage, Node* pressedImage, Node* disabledImage)
{
    auto* item = engine::create<MenuItem>();
    item->setImage(ButtonState::Normal, normalImage);
    item->setImage(ButtonState::Pressed, pressedImage);
    item->setImage(ButtonState::Disabled, disabledImage);
    return item;
}

Node* MenuItem::createImage(std::string_view name) const
{
    SpriteFrame* frame = spriteFrames().getPicture(name);
    // Cap insets other than zero make the picture stretchable; a missing frame goes to the plain
    // sprite.
    return frame && frame->getCapInsets() != Insets{} ? NineSliceSprite::create(frame) : Sprite::create(frame);
}

void MenuItem::fitToImage(Node& normal)
{
    // With no size yet, even a stretchable picture gives the item its own, and the title is left
    // as it was.
    const bool hasSize = getContentSize() != Size{};
    if (hasSize && getTitleLabel())
        getTitleLabel()->setVisible(stretches(normal));
    if (!hasSize || !stretches(normal))
        setContentSize(normal.getContentSize());
}

void MenuItem::layOutImage(Node& image) const
{
    // Stretched first, so that the base class lays out the final size.
    if (stretches(image))
        image.setContentSize(getContentSize());
    Button::layOutImage(image);
}

bool MenuItem::isUsable() const
{
    // Only a direct parent counts as the menu.
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    return Button::isUsable() && (!menu || menu->isEnabled());
}

} // namespace engine
