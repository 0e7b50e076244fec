/*
 * Builds the node trees of the host's alert and of its busy indicator. Both start from a cover
 * that shades the game and takes its touches. An alert stacks its rows from the bottom up, the
 * buttons, then a field if it has one, then the message, and its panel grows to fit them. Neither
 * view closes itself: a tap or the overdue timer calls the callback it was given, and replacing
 * the view is left to the caller.
 */
#include "desktop/DialogViews.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"

#include <numbers>

using namespace engine;

namespace desktop {

namespace {

constexpr std::string_view kDisplayFont = "LilitaOne-Bold";
constexpr std::string_view kTextFont = "Fredoka";
constexpr Color kInk = Color::hex(0x4a2410);

constexpr float kPanelWidth = 620;
constexpr float kTextWidth = 520;
constexpr float kTallestText = 250;
constexpr float kBottomMargin = 44;
constexpr float kTopMargin = 66;
constexpr float kGap = 24;
constexpr Size kButtonSize{210, 62};
constexpr Vec2 kAboveTheLip{0, 3};
constexpr Size kFieldSize{440, 52};
constexpr size_t kLongestEntry = 64;

constexpr uint8_t kAlertShade = 200;
constexpr uint8_t kBusyShade = 70;
constexpr int kBusySparkles = 8;
constexpr float kBusyRadius = 44;
constexpr float kBusyOverdueSeconds = 20;

Node* createCover(uint8_t shade)
{
    // Both views make their cover first, so the sheet is there before their kit pictures are
    // created by name.
    spriteFrames().addSheet("kit.plist");
    LayerColor* cover = LayerColor::create(kBlack, shade);
    TouchListener* listener = TouchListener::create();
    listener->onBegan = [](const Touch&) { return true; };
    cover->addTouchListener(listener);
    return cover;
}

Label* createCaption(std::string_view text, float fontSize, float widest)
{
    Label* label = Label::create(text, kDisplayFont, fontSize);
    label->setOutline(kInk, 2.5f);
    label->setFitBox({widest, 0});
    return label;
}

Node* createRibbon(std::string_view title)
{
    Label* label = createCaption(title, 32, kTextWidth - 60);
    NineSliceSprite* ribbon = NineSliceSprite::create("kit_ribbon.png");
    // The ribbon leaves 50 on either side of the caption but is never narrower than 300: a caption
    // of 180 gives max(280, 300) = 300, one of 400 gives 500.
    ribbon->setContentSize({std::max(label->getContentSize().width + 100, 300.f), ribbon->getContentSize().height});
    label->setPosition(ribbon->getContentSize().center() + kAboveTheLip);
    ribbon->addChild(label);
    return ribbon;
}

Label* createMessage(std::string_view text)
{
    Label* label = Label::create(text, kTextFont, 25);
    label->setColor(kInk);
    label->setAlignment(TextAlign::Center);
    label->setDimensions({kTextWidth, 0});
    label->setFitBox({kTextWidth, kTallestText});
    label->setName("alertMessage");
    return label;
}

EditBox* createField()
{
    EditBox* field = EditBox::create(kFieldSize, "kit_field.png");
    field->setFont(kTextFont, 26);
    field->setTextColor(kInk);
    field->setMaxLength(kLongestEntry);
    field->setName("alertField");
    // The new field takes the keyboard at once, so the player can type without touching it first.
    keyboard().setFocus(field);
    return field;
}

Node* createButtonRow(const std::vector<std::string>& titles, const std::function<void(int)>& onTap)
{
    Node* row = Node::create();
    // createPanel places each row by its centre, so the anchor has to be there too.
    row->setAnchorPoint({0.5f, 0.5f});
    row->setContentSize({titles.size() * (kButtonSize.width + kGap), kButtonSize.height});
    for (int number = 1; const std::string& title : titles) {
        // The green button is number 1, the one that Dialogs::ask takes for agreement.
        const std::string_view colour = number == 1 ? "green" : "blue";
        ControlButton* button = ControlButton::create(fmt::format("kit_button_{}.png", colour));
        button->setPicture(ButtonState::Pressed, fmt::format("kit_button_{}_pressed.png", colour));
        button->setContentSize(kButtonSize);
        button->setTitleLabel(createCaption(title, 27, kButtonSize.width - 36));
        button->getTitleLabel()->setPosition(kButtonSize.center() + kAboveTheLip);
        // Each button stands in the middle of a slot of 210 + 24 = 234. Of two, the first is at
        // 117 and the second at 351 in a row 468 wide, with half a gap left at each end.
        button->setPosition((number - 0.5f) * (kButtonSize.width + kGap), kButtonSize.height / 2);
        button->setName(fmt::format("alertButton{}", number));
        // Both are captured by value: the reference is good only during this call, and the number
        // goes on counting.
        button->onTap([onTap, number] { onTap(number); });
        row->addChild(button);
        ++number;
    }
    return row;
}

/// A panel just tall enough for the rows, of which the first is the lowest.
Node* createPanel(const std::vector<Node*>& rows, std::string_view title)
{
    NineSliceSprite* panel = NineSliceSprite::create("kit_frame.png");
    // The upper edge of the rows placed so far. It starts a gap too low, at 44 - 24 = 20, since
    // each row adds a gap below itself. A lone button row of 62 is then centred at 20 + 24 + 31 =
    // 75, top becomes 106, and the panel is 106 + 66 = 172 high.
    float top = kBottomMargin - kGap;
    for (Node* row : rows) {
        const float height = row->getContentSize().height;
        row->setPosition(kPanelWidth / 2, top + kGap + height / 2);
        panel->addChild(row);
        top += kGap + height;
    }
    panel->setContentSize({kPanelWidth, top + kTopMargin});
    if (!title.empty()) {
        Node* ribbon = createRibbon(title);
        ribbon->setPosition(kPanelWidth / 2, top + kTopMargin - 10);
        panel->addChild(ribbon);
    }
    return panel;
}

} // namespace

Node* createAlertView(const Alert& alert, std::function<void(int, std::string_view)> onButton)
{
    Node* cover = createCover(kAlertShade);
    cover->setName("hostAlert");

    EditBox* field = alert.hasTextField ? createField() : nullptr;
    // The buttons come first because the first row is the lowest, but the field is made before
    // them so that their callback can hold it. Its text is read at the tap, not now. The bare
    // pointer relies on the field and the buttons living in the same view.
    std::vector<Node*> rows{createButtonRow(alert.buttons, [onButton = std::move(onButton), field](int button) {
        onButton(button, field ? field->getText() : "");
    })};
    if (field)
        rows.push_back(field);

    // An alert that is all title has a sentence there, which the ribbon could not hold.
    const bool isAllTitle = alert.message.empty();
    rows.push_back(createMessage(isAllTitle ? alert.title : alert.message));

    Node* panel = createPanel(rows, isAllTitle ? "" : alert.title);
    panel->setPosition(cover->getContentSize().center());
    cover->addChild(panel);
    return cover;
}

Node* createBusyView(std::function<void()> onOverdue)
{
    Node* cover = createCover(kBusyShade);
    cover->setName("hostBusy");
    cover->scheduleOnce("overdue", kBusyOverdueSeconds, std::move(onOverdue));

    Node* ring = Node::create();
    for (int i = 0; i < kBusySparkles; ++i) {
        // Sine for x and cosine for y start the ring at the top and go clockwise: sparkle 0 is at
        // (0, 44), sparkle 2 at (44, 0). The scale grows along the way from 0.3 to 0.825, which
        // gives the turning ring a tail.
        const float angle = 2 * std::numbers::pi_v<float> * i / kBusySparkles;
        Sprite* sparkle = Sprite::create("kit_sparkle.png");
        sparkle->setPosition(Vec2{std::sin(angle), std::cos(angle)} * kBusyRadius);
        sparkle->setScale(0.3f + 0.6f * i / kBusySparkles);
        ring->addChild(sparkle);
    }
    ring->setPosition(cover->getContentSize().center());
    ring->runAction(action::repeatForever(action::rotateBy(1, 360)));
    cover->addChild(ring);
    return cover;
}

} // namespace desktop
