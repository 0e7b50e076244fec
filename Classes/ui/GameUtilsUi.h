#pragma once

#include "core/GameUtils.h"

namespace engine {
class Action;
class Button;
class ControlButton;
class Label;
class MenuItem;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace neanim {
class NEAnimNode;
}

/// Where a row of nodes lies from its x.
enum _tAlignType : int { kAlignStart = 0, kAlignCenter = 1, kAlignEnd = 2 };

/// The shared helpers that handle nodes. A null label, button or node is ignored.
namespace GameUtils {

// Labels. One that is wider than `maxWidth` is scaled down to it, and never shown above `maxScale`; a limit that is not
// above 0 is none.

void setIntValueWithLabel(engine::Label* label, int number);
void setLongValueWithLabel(engine::Label* label, int64_t number);
void setAddIntValueWithLabel(engine::Label* label, int number); ///< "+5"
void setXIntValueWithLabel(engine::Label* label, int number);   ///< "X5"
void setRateValueWithLabel(engine::Label* label, int percent);  ///< "5%"
void setPriceValueWithLabel(engine::Label* label, int price);   ///< "$4.99USD" for 5
int intValueWithLabel(const engine::Label* label);

/// With `commas`, "1,234,567".
void setFormatValueWithLabel(engine::Label* label, int64_t value, float maxWidth = 0, bool commas = true);
void setFormatValueWithLabel(engine::Label* label, int64_t value, float maxWidth, float maxScale, bool commas);

/// False for a node that is no label.
bool setStrValueWithLabel(engine::Node* node, std::string_view text, float maxWidth = 0);

/// In a `TimeFormat`.
void setTimeFormatWithLabel(engine::Label* label, int seconds, float maxWidth, float maxScale, int format);

/// In words: "1 H 40 MIN".
void setTimeFormatWithLabel(engine::Label* label, int seconds, float maxWidth, float maxScale);

/// As minutes and seconds.
void setTimeFormatWithLabel2(engine::Label* label, int seconds, float maxWidth, float maxScale);

/// Counts from the number that the label shows, in place of whatever else it was doing.
void runLabelNumberTo(engine::Label* label, int64_t target, float duration, float maxWidth, bool commas);

// Buttons

enum ButtonStyle {
    kButtonDarkens = 0, ///< While pressed. So does any unlisted style.
    kButtonShrinks = 1,
    kButtonShrinksOrGrays = 99, ///< A menu item that loses its colours while disabled.
};
void setButtonSelectImage(engine::MenuItem* item, int style = kButtonShrinks);
void setButtonSelectImage(engine::MenuItem* item, std::string_view frameName, int style);
void setButtonSelectImage(engine::ControlButton* button, int style, bool disabledToo);
void setButtonSelectImage(engine::ControlButton* button, std::string_view frameName, int style);

// Any node

void setNodeGray(engine::Node* node);
void setNodeGrayRecursively(engine::Node* node);

/// Springs up from nothing.
void showOpenActionWithLayer(engine::Node* node);

/// Shrinks to nothing, and removes the node.
void showHideActionWithLayer(engine::Node* node);

/// Swells, settles, and calls `done`.
engine::Action* generateSmallGamePopAction(const engine::Callback& done);

/// Adds a pulsing warning badge, unless the node has a child with that tag.
void showTip(engine::Node* node, engine::Vec2 position, int tag);
void closeTip(engine::Node* node, int tag);

/// The same badge, for a caller that keeps track of it in its own way.
engine::Node* createWarningBadge();

/// Puts the nodes side by side, anchored at their left edges.
void alignNodeArray(const std::vector<engine::Node*>& nodes, float x, int alignType, float gap);

// Animations and particles

/// Shows the frames "<prefix><first>.png" to "<prefix><last>.png", and then the sprite's own again.
engine::Action* getAnimationWitheFileName(std::string_view prefix, int first, int last, float delay);
void playAnimationWithSprite(engine::Sprite* sprite, std::string_view prefix, int first, int last, float delay,
                             bool loop);

/// Null for a file that cannot be read.
engine::ParticleSystem* createParticleWithFile(std::string_view file);

/// The particles remove themselves when they are over.
engine::ParticleSystem* playParticleWithFile(std::string_view file, engine::Node* parent, int z, engine::Vec2 position);

/// Sparks at a point of the window.
void addButtonParticle(engine::Vec2 position);

neanim::NEAnimNode* createAnimWithFile(std::string_view file, engine::Node* parent, int z, engine::Vec2 position);
neanim::NEAnimNode* playAnimWithFile(std::string_view file, std::string_view animation, engine::Node* parent, int z,
                                     engine::Vec2 position, bool loop);

/// Plays "Animation0".
neanim::NEAnimNode* playAnimWithFile(std::string_view file, engine::Node* parent, int z, engine::Vec2 position,
                                     bool loop);

} // namespace GameUtils
